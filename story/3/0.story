# Rin 0 — Steps on the Rooftop. Morning on the bakery roof: Rin is working out
# a new routine with the bakery cat as her audience, until a video from her
# old dance team buzzes in and she switches it off too fast.

> bg rooftop_day.png  bgm dance  se steps
full
  ja 朝。
     パン屋さんの屋上から、
     リズムをきざむ足音が聞こえる。
  en Morning.
     From the bakery roof comes
     the sound of feet keeping a beat.

> stage rin_determined
rin
  ja ファイブ、シックス、セブン、エイト……
     ここで、ターン。
     ……ちゃうな。もう一回。
  en Five, six, seven, eight...
     and turn.
     ...Nope. Again.

-
  ja ポニーテールが、くるりと円をえがく。
     給水タンクの上で、パン屋さんの猫が
     しっぽをゆらしていた。
  en Her ponytail swings round in a circle.
     On top of the water tank,
     the bakery cat flicks its tail.

rin surprised
  ja ……うわっ、プロデューサー！
     いつから見てたん？
  en ...Whoa, Producer!
     How long've you been watching?

rin smile
  ja ま、ええわ。ちょうどよかった。
     新しい振り、作ってるとこやねん。
     カウント、とってくれへん？
  en Eh, whatever. Good timing, actually.
     I'm working on a new routine.
     Can you count it for me?
  * +0 ダンスは、よく分からないな | I don't really get dance.
  * +1 見てるだけにしておくよ | I'll just watch.
  * +3 まかせて。ファイブ、シックス…… | Sure. Five, six...

[1]
rin laugh
  ja 分からんでも、数は数えられるやろ？
     一から八まで。ほら。
  en You don't have to get it to count, y'know.
     One to eight. C'mon.

[2]
rin normal
  ja なんや、見てるだけ？
     ……ま、お客さんがおるほうが
     気合い入るからええけど。
  en Just watching, huh?
     ...Fine. Having an audience
     gets me fired up anyway.

[3]
rin happy
  ja お、ノリええやん！
     よっしゃ、いくで！
  en Ooh, you're up for it!
     Let's go!

[join]
> se steps
-
  ja 八つ数えるあいだに、凛は三回まわって、
     最後に、ぴたりと止まった。
     風を切る音が聞こえるくらい、速い。
  en In the space of an eight-count, Rin spins three times
     and stops dead on the last beat.
     So fast you can almost hear the air split.

rin determined
  ja ……ん。今のは、悪くなかった。
     でも、これやと、ももとゆずは
     ついてこられへんな。
  en ...Mm. That one wasn't bad.
     But Momo and Yuzu
     won't be able to keep up with it.

> extra cat.png
-
  ja 猫が、給水タンクから降りてきて、
     凛の足もとにすり寄った。
  en The cat hops down from the tank
     and rubs against Rin's ankles.

> extra delete
rin shy
  ja ……なんやねん、お前。
     ……しゃあないな。ほら。
  en ...What d'you want, huh?
     ...Fine, fine. Here.

-
  ja 凛のジャージのポケットから、
     ツナの缶づめが出てきた。
  en Out of Rin's track-jacket pocket
     comes a tin of tuna.

rin surprised
  ja ち、ちゃうちゃう！
     エサあげてたんちゃうで。
     たまたまツナ持ってただけや。
  en N-no, no! I wasn't feeding it!
     I just happened to have tuna on me.
     Total coincidence.
  * +3 たまたま、毎朝？ | Coincidence? Every morning?
  * +1 この猫、名前は？ | What's the cat called?
  * +0 野良猫にエサは、だめだよ | You shouldn't feed strays.

[1]
rin laugh
  ja ……うっさいわ。
     そういうとこ、見んでええねん。
  en ...Shut up.
     You don't have to notice stuff like that.

rin smile
  ja こいつな、名前が四つあんねん。
     うちが呼ぶときは「親分」。
     ももは「ミント」で、ゆずは「タコ」。
  en This one's got four names, y'know.
     I call it "Boss Cat."
     Momo calls it "Mint," and Yuzu calls it "Takoyaki."

[2]
rin smile
  ja 四つある。
     うちが呼ぶときは「親分」。
     ももは「ミント」で、ゆずは「タコ」。
  en It's got four.
     I call it "Boss Cat."
     Momo calls it "Mint," and Yuzu calls it "Takoyaki."

[3]
rin worried
  ja ……せやんな。
     分かってんねんけど。
  en ...Yeah, I know.
     I do know that.

rin normal
  ja こいつ、パン屋さんの猫やで。
     社長に怒られへん程度にしとく。
  en It's the bakery's cat, though.
     I'll keep it to what the Boss won't yell at me for.

[join]
rin laugh
  ja すみれ姉は「ネコ丸さま」て呼んでる。
     本人は、どれにも返事せえへん。
  en Sumi calls it "Lord Whiskers."
     It doesn't answer to any of them.

> se phone
-
  ja そのとき、凛のスマートフォンが鳴った。
     画面に、動画が一本届いている。
  en Just then, Rin's phone buzzes.
     A video has come in.

> extra phone_dance.png  stage rin_surprised
-
  ja おそろいのジャケットを着た子たちが、
     大きなステージで踊っていた。
     最後に、トロフィーをかかげて笑っている。
  en A group of kids in matching jackets
     are dancing on a big stage.
     At the end, they hold up a trophy, beaming.

rin normal
  ja ……ふーん。
     勝ったんや。よかったやん。
  en ...Huh.
     They won. Good for them.

> extra delete
-
  ja 凛は、動画が終わる前に、
     画面を消した。
  en Rin switches off the screen
     before the video's even finished.
  * +0 見せて見せて | Let me see, let me see!
  * +3 ……昔のチーム？ | ...Your old team?
  * +1 すごいチームだね | They look amazing.

[1]
rin normal
  ja あかん。もう消した。
     ……別に、たいしたもんちゃうし。
  en Nope. Already closed it.
     ...It's nothing special anyway.

[2]
rin surprised
  ja ……なんで分かるん。
  en ...How'd you know?

rin normal
  ja うちが前におったチームや。
     浪花野の、「チーム・ミナモ」。
     ……もう、うちには関係ないけどな。
  en It's the team I used to be on.
     Team Minamo, back in Naniwano.
     ...Not that it's anything to do with me now.

[3]
rin smile
  ja せやろ。
     地区大会で、優勝やって。
     ……うちがおらんでも、強いねん。
  en Right?
     They won the regional contest.
     ...They're strong, even without me.

[join]
rin determined
  ja ……よっしゃ、練習、練習！
     うちは、ひだまりパレットの振りを
     作らなあかんねん。
  en ...Right! Practice, practice!
     I've got a routine to make
     for Sunny Palette.

rin smile
  ja みんなが踊れて、見てる人も
     一緒に踊りたくなるやつ。
     ……そういうの、作りたいねん。
  en One everyone can dance —
     so the people watching
     want to dance along too.
     ...That's the kind I want to make.

rin
  ja なあ、プロデューサー。
     明日も、来る？
     新しい振り、いちばんに見せたるわ。
  en Hey, Producer.
     You coming tomorrow too?
     I'll show you the new routine first.
  * +1 朝早いのは、つらいな | Early mornings are tough.
  * +3 楽しみにしてる | I'm looking forward to it.
  * +0 完成してからでいいよ | Show me when it's done.

[1]
rin laugh
  ja なんや、弱っちいなあ。
     ほな、起こしに行ったろか？
  en Aw, what a lightweight.
     Want me to come round and wake you?

[2]
rin happy
  ja ほんまに？
     ……よっしゃ。ほな、今日中に
     サビまで作ってまうわ！
  en For real?
     ...Right then. I'll have it done
     up to the chorus by tonight!

[3]
rin normal
  ja ……そっか。
     ほな、完成したら呼ぶわ。
  en ...Oh.
     Okay. I'll call you when it's done, then.

[join]
full
  ja 屋上の猫が、大きなあくびをした。
  en On the roof, the cat gives a big yawn.
