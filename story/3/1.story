# Rin 1 — The Cat with Four Names. Rin teaches the others her routine and
# drives them hard, snaps at Sumire for being half a beat behind, then buys
# everyone ice cream. On the way home she lets slip how she left her old team.

> bg practice_room.png  bgm dance
full
  ja 公民館の、練習室。
     壁いっぱいの鏡に、五人がうつっている。
  en The community centre's practice room.
     The five of them are reflected
     in a wall of mirrors.

> stage rin_determined
rin
  ja ほな、サビの振り、いくで。
     右、右、左でターン、手はこう。
     ファイブ、シックス、セブン、エイト！
  en Right, the chorus moves.
     Right, right, left and turn, hands like this.
     Five, six, seven, eight!

> stage momoka_surprised rin_normal sumire_worried  se steps
-
  ja ももかがターンで足をもつれさせ、
     すみれは、みんなから半拍おくれて
     右手を上げた。
  en Momoka's feet tangle in the turn,
     and Sumire raises her right hand
     half a beat behind everyone else.

rin angry
  ja すみれ姉、また半拍おそい！
     もも、ターンは軸足から！
     もう一回！
  en Sumi, half a beat late again!
     Momo, turn from your standing foot!
     Again!

sumire
  ja ご、ごめんなさい……。
     わたくし、どうしても
     この速さに、ついていけなくて……。
  en I-I'm so sorry...
     No matter what I do,
     I just can't keep up at this speed...

> stage mio_worried rin_normal
mio
  ja 凛、少し休憩にしましょう。
     もう、一時間続けているわ。
  en Rin, let's take a short break.
     We've been at it for an hour.

rin worried
  ja ……せやな。
     なあ、プロデューサー。
     今の、どこがあかんかった？
  en ...Yeah.
     Hey, Producer.
     What went wrong just then?
  * +0 すみれが遅れてたね | Sumire was behind.
  * +3 みんな、凛の顔を見てあせってた | They were watching your face.
  * +1 少し、速かったかな | It was a bit fast.

[1]
rin sad
  ja ……せやな。
     それを、うちが大声で言うてもうた。
  en ...Yeah.
     And I went and yelled it at her.

[2]
rin surprised
  ja うちの、顔……？
  en My face...?

rin sad
  ja ……そっか。
     うち、こわい顔してたんやな。
  en ...Right.
     I must've looked scary.

[3]
rin normal
  ja ……速い、か。
     うちには、ちょうどええねんけどな。
     うちには、な。
  en ...Too fast, huh.
     It's just right for me, though.
     For me.

[join]
rin worried
  ja ……ちょっと、飲みもん買うてくる。
  en ...I'm gonna grab a drink.

> bg street_day.png  stage rin_worried  bgm calm
-
  ja 凛は、練習室を出て、
     商店街の角で立ち止まった。
  en Rin leaves the practice room
     and stops at the corner of the shopping street.

rin
  ja ……言いすぎたわ。
     すみれ姉、泣きそうな顔してた。
  en ...I went too far.
     Sumi looked like she was about to cry.

rin sad
  ja うち、前のチームでも、
     いっつもこうやってん。
     熱くなったら、止まられへん。
  en I was always like this
     on my old team, too.
     Once I get going, I can't stop.
  * +0 練習なんだから、仕方ないよ | It's practice. It happens.
  * +1 あとで、すみれに謝ろう | Let's apologise to Sumire later.
  * +3 みんなに、何か買っていく？ | Shall we get everyone a treat?

[1]
rin normal
  ja ……仕方なくはないやろ。
     うちの言い方が、きつかった。
  en ...It's not "just how it is."
     The way I said it was harsh.

[2]
rin normal
  ja ……せやな。
     ちゃんと言う。
  en ...Yeah.
     I'll say it properly.

[3]
rin surprised
  ja ……なんで分かったん。
     うち、今ちょうど、
     アイス買うて帰ろう思てたとこや。
  en ...How'd you know?
     I was literally just thinking
     I'd take some ice cream back.

[join]
> bg practice_room.png  extra ice_cream.png  stage rin_shy sumire_surprised  bgm daily
-
  ja 凛がかかえてきたのは、
     ミントのアイスが、五つ。
  en Rin comes back with her arms full:
     five mint ice creams.

rin
  ja ……すみれ姉。
     さっきは、きつう言うてごめん。
     これ、おわび。
  en ...Sumi.
     Sorry for snapping at you before.
     This is my apology.

> extra delete  stage rin_normal sumire_smile
sumire
  ja まあ……。
     凛さん、ありがとうございます。
     わたくしこそ、おそくてごめんなさい。
  en Oh my...
     Thank you, Rin.
     And I'm sorry for being so slow.

sumire
  ja 凛さんは、いつもそう。
     きびしいのに、最後には
     必ず、待っていてくださるのね。
  en You're always like this, Rin.
     You're so strict,
     but in the end you always wait for me.

rin shy
  ja ……べ、別に待ってへんし。
     アイス、とけるで。はよ食べ。
  en ...I-I don't wait for anyone.
     Your ice cream's melting. Eat up.

> bg street_day.png  stage rin_normal  bgm calm
full
  ja 練習の帰り道。
  en On the way home from practice.

-
  ja パン屋さんの前で、
     親分――あの猫が、ひなたぼっこをしていた。
  en In front of the bakery,
     Boss Cat is sunning itself.

rin smile
  ja 親分、今日もええご身分やな。
  en Living the good life again, Boss Cat?

rin normal
  ja ……なあ、プロデューサー。
     今日の振りな、ほんまは、
     前のチームで踊ってたやつが元やねん。
  en ...Hey, Producer.
     Today's routine — it's actually
     based on one I danced with my old team.

rin
  ja チーム・ミナモは、浪花野でいちばん
     強いチームやった。
     うち、小学生のころから、ずっとおってん。
  en Team Minamo was the strongest team
     in Naniwano.
     I'd been with them since primary school.

rin worried
  ja 全国大会の、二か月前にな。
     うち、抜けてん。
     ……手紙、一枚だけ置いて。
  en Two months before the nationals,
     I quit.
     ...Left a single note, and that was it.
  * +1 大変だったんだね | That must have been hard.
  * +0 どうして、そんな時期に？ | Why then, of all times?
  * +3 （何も言わずに、となりに座る） | (Sit beside her without a word.)

[1]
rin normal
  ja 大変やったんは、うちより、
     残されたみんなのほうや。
  en The ones it was hard on
     were the ones I left behind, not me.

[2]
rin sad
  ja ……ほんまに。
     なんで、あのときやったんやろな。
     うちにも、よう分からへん。
  en ...Right?
     Why then, of all times.
     I don't really know myself.

[3]
-
  ja パン屋さんの前のベンチに、
     ならんで腰をおろした。
     猫が、凛のひざに乗ってきた。
  en You sit down side by side
     on the bench outside the bakery.
     The cat climbs onto Rin's lap.

rin smile
  ja ……なんや。
     あんたら、聞き上手やな。
  en ...Huh.
     You two are good listeners, y'know.

[join]
rin normal
  ja 社長の貼り紙を見たとき、
     ここや、って思ってん。
     ……理由は、まだ、うまく言われへん。
  en When I saw the Boss's poster,
     I just thought: this is it.
     ...I still can't really put the reason into words.

rin worried
  ja うちが抜けたあと、ミナモは
     全国で、一回戦で負けた。
     ……うちのせいやって、思てる。
  en After I left, Minamo lost
     in the first round of the nationals.
     ...I think it was my fault.

rin determined
  ja せやから、ここで、
     中途半端なことはでけへんねん。
     ……ほな、また明日な！
  en So I can't do anything by halves here.
     ...Anyway, see you tomorrow!

> se cat
full
  ja 凛が行ってしまったあと、
     猫が一声、にゃあ、と鳴いた。
  en After Rin has gone,
     the cat lets out a single meow.
