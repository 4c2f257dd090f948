# Momoka 3 — The Rehearsal That Fell Apart. The dress rehearsal on the fair
# stage comes undone; Momoka tries to hold it together by being louder, and
# it gets worse. At dawn she tries the other way round: she looks at the
# four instead of over them, and the song comes together.

cast omori  大森さん | Mr. Omori

> bg fair_stage.png  bgm daily
full
  ja 春まつりの三日前。
     商店街の広場に、
     まつりのステージが組み上がった。
  en Three days before the Spring Fair.
     In the shopping street's square,
     the festival stage is finally up.

> stage momoka_happy mio_normal
momoka
  ja わあ……！ 本物のステージだ！
     ちょうちんも、紅白の幕もある！
  en Wow...! A real stage!
     Lanterns and everything!

omori
  ja やあやあ、ひだまりパレットさん。
     今日のリハーサル、楽しみにしてたよ。
     音響は、そこの機械でね。
  en Well, well, Sunny Palette!
     I've been looking forward to this rehearsal.
     The sound system's that box over there.

-
  ja 商店街の会長、八百屋の大森さんが、
     にこにこしながら
     ミキサーを指さした。
  en Mr. Omori — greengrocer, and head
     of the shopping street — points at
     the mixing desk with a big smile.

mio worried
  ja ……機械、ですか。
     プロデューサーさん、お願いできますか。
     私が触ると、たぶん、爆発します。
  en ...A machine, I see.
     Producer, would you mind?
     If I touch it, it will probably explode.

> stage momoka_laugh mio_normal
momoka
  ja みおちゃん、機械と仲悪いもんね！
  en Mimi and machines just don't get along!

> bgm tension
full
  ja 音響の準備をして、
     五人がステージに並ぶ。
     リハーサルが始まった。
  en Once the sound is set up,
     the five of them line up on stage.
     The rehearsal begins.

> stage momoka_determined
-
  ja 一番は、悪くなかった。
     けれど、サビに入ったとたん――
  en The first verse isn't bad.
     But the moment the chorus hits—

> stage rin_surprised yuzuha_surprised sumire_worried
-
  ja 凛のステップが、少しずつ先へ走りだす。
     柚葉の声が、それを追いかけて大きくなる。
     すみれのピアノが、ふたりを見失った。
  en Rin's steps start to run ahead.
     Yuzuha's voice swells, chasing after them.
     Sumire's piano loses track of them both.

> stage momoka_determined
momoka
  ja （だめ……このままじゃ、
     また、ばらばらになっちゃう！）
  en (No... At this rate,
     we'll fall apart again!)

-
  ja 桃花は、ありったけの声で歌った。
     みんなを、ひっぱっていくように。
  en Momoka sings with everything she has,
     as if she could drag the others along.

> shake  se drum
-
  ja ――けれど、その声は、
     ほかの四人の声を、
     かき消してしまっただけだった。
  en —But all her voice does
     is drown out the other four.

> stage mio_surprised momoka_surprised  bgm stop
mio
  ja ちょ、ちょっと待って！
     止めて、止めて！
  en W-wait!
     Stop, stop!

-
  ja 歌は、ぷつりと止まった。
     広場が、しんと静まりかえる。
  en The song cuts off.
     The square falls silent.

omori
  ja ……ま、まあ、リハーサルだからね。
     本番までには、なんとかなるさ。
     ……なるよね？
  en ...W-well, it's only a rehearsal.
     It'll all come together by the day.
     ...It will, won't it?

> bg backstage.png  stage momoka_teary  bgm sad
full
  ja ステージの裏。
  en Behind the stage.

-
  ja 積まれた段ボールのかげで、
     桃花がひざをかかえていた。
  en Behind a stack of cardboard boxes,
     Momoka is sitting with her arms
     around her knees.

momoka
  ja ……わたしのせいだ。
     みんなをひっぱらなきゃって、
     大きな声出したら、もっとばらばらになった。
  en ...It's my fault.
     I thought I had to pull everyone along,
     so I got louder, and we fell apart even more.

momoka sad
  ja わたし、やっぱり
     声が大きいだけなんだよ。
  en I guess I really am
     just loud.
  * +3 さっき、みんなの顔、見えてた？ | Did you see their faces?
  * +1 声は、すごく出てたよ | Your voice was really strong.
  * +0 もっと練習すれば大丈夫 | More practice will fix it.

[1]
momoka surprised
  ja みんなの、顔……？
  en Everyone's... faces?

momoka worried
  ja ……見てなかった。
     ずっと、前だけ見てた。
     ひとりで、歌ってたんだ、わたし。
  en ...I wasn't looking.
     I was staring straight ahead the whole time.
     I was singing all by myself.

[2]
momoka sad
  ja 声だけ出ても、しょうがないよ……。
  en A strong voice doesn't help if that's all it is...

momoka worried
  ja ……あ。そういえば、わたし、
     ずっと前ばっかり見てた。
     みんなのこと、ぜんぜん見てなかった。
  en ...Oh. Come to think of it,
     I was only looking straight ahead.
     I wasn't looking at the others at all.

[3]
momoka teary
  ja ……練習なら、いっぱいしたもん。
     朝も、夜も。
  en ...I did practise. Loads.
     Morning and night.

momoka worried
  ja ……でも、ひとりで、だ。
     みんなのこと、見てなかった。
  en ...But on my own.
     I wasn't watching the others.

[join]
momoka normal
  ja 停電の日、みんな、笑ってたよね。
     あのとき、わたし……
     みんなの顔、見てた気がする。
  en The day of the power cut,
     everyone was laughing, weren't they?
     That time... I think I was looking at them.

momoka
  ja ねえ、@name1さん。
     あした、夜明けのステージに
     みんなを呼んでもいい？
  en Hey, @name2.
     Is it okay if I ask everyone
     to come to the dawn stage tomorrow?
  * +1 もちろん。連絡しておく | Of course. I'll let them know.
  * +0 ないしょの練習じゃなかったの？ | Wasn't it your secret?
  * +3 桃花から、誘ってごらん | Try asking them yourself.

[1]
momoka smile
  ja ありがと！
     ……あ、でも、やっぱり
     わたしから言う！
  en Thanks!
     ...Oh, wait. Actually,
     I'll ask them myself!

[2]
momoka shy
  ja えへへ……そうだったね。
     でも、もう、ないしょじゃなくていいの。
  en Ehehe... It was.
     But it doesn't have to be a secret anymore.

[3]
momoka determined
  ja わたしから……うん、そうだよね。
     センターだもん。
     ちゃんと、自分の声で誘う！
  en Myself... Yeah, you're right.
     I'm the centre.
     I'll ask them in my own voice!

[join]
> bg riverside_dawn.png  stage momoka_determined  bgm morning  se birds
full
  ja 次の日の夜明け。
     川べりの野外ステージに、
     五人がそろった。
  en The next morning, at dawn,
     all five of them are there
     on the riverside stage.

> stage rin_normal momoka_smile yuzuha_normal
rin
  ja もも、こんなとこで練習してたんや。
     ……水くさいなあ。
  en So this is where you've been practising, Momo.
     ...You could've told us, y'know.

yuzuha
  ja もも、朝早すぎっす……。
     でも、空気うまいっす！
  en Momo, it's so early...
     But the air's great!

> stage mio_normal momoka_smile sumire_smile
sumire
  ja まあ、素敵な場所。
     川の音が、きれいですわね。
  en Oh, what a lovely spot.
     Listen to the river.

mio
  ja それで、ももか。
     私たちを呼んだ理由は？
  en So, Momoka.
     Why did you call us here?

> stage momoka_normal
momoka
  ja うん。あのね、みんな。
     昨日は、ごめんね。
     わたし、ひとりで歌ってた。
  en Yeah. So, um, everyone...
     I'm sorry about yesterday.
     I was singing on my own.

momoka determined
  ja だから、今日は、
     みんなを見ながら歌いたいの。
     ……それで、どうやって始めたらいいかな？
  en So today, I want to sing
     while I'm looking at all of you.
     ...How should we start?
  * +3 桃花の合図で始めよう | Start on your cue, Momoka.
  * +1 澪のカウントでいこう | Let's go on Mio's count.
  * +0 いつもどおりでいいよ | Just like always.

[1]
momoka surprised
  ja わ、わたしの？
  en M-my cue?

momoka determined
  ja ……うん、やってみる。
  en ...Okay. I'll try.

[2]
> stage momoka_normal mio_smile
mio
  ja わかりました。
     ……でも、ももか。
     最初の一声は、あなたからよ。
  en Very well.
     ...But Momoka,
     the first note is yours.

[3]
momoka normal
  ja いつもどおり……。
     ……ううん、今日は、ちょっとだけ
     いつもとちがうこと、してみる。
  en Just like always...
     ...No. Today, I'm going to try
     something a little different.

[join]
> stage momoka_smile  bgm bright
-
  ja 桃花は、前ではなく、
     四人のほうを向いて立った。
  en Momoka stands facing not the front,
     but the other four.

momoka
  ja せーのっ！
  en One, two—!

> stage rin_happy momoka_happy yuzuha_happy
-
  ja 歌いながら、桃花はひとりずつ顔を見た。
     凛と目が合うと、凛のステップが
     すっと落ち着いた。
  en As she sings, Momoka looks at each of them in turn.
     When her eyes meet Rin's,
     Rin's steps settle into place.

-
  ja 柚葉に笑いかけると、
     柚葉の声が、やわらかくなった。
  en When she smiles at Yuzuha,
     Yuzuha's voice softens.

> stage mio_happy momoka_happy sumire_happy
-
  ja すみれがうなずき、
     澪のギターが、その上にそっと乗った。
  en Sumire nods along,
     and Mio's guitar settles gently on top.

-
  ja そして、サビ。
     五つの声が、ひとつになった。
  en And then the chorus.
     Five voices become one.

> bgm calm  stage mio_surprised momoka_surprised
mio
  ja ……今の。
     ももか、すごく歌いやすかった。
  en ...That just now.
     Momoka, that was so easy to sing along to.

> stage rin_laugh yuzuha_laugh
rin
  ja もも、今日はぜんぜん走らへんな！
     ……いや、走ってたんは、うちか。
  en Momo, you didn't rush at all today!
     ...Wait, no. I was the one rushing.

yuzuha
  ja 声、めっちゃ合わせやすかったっす！
  en That was so easy to sing with!

> stage momoka_normal
momoka
  ja ……そっか。
     センターって、いちばん目立つ人じゃ
     ないのかも。
  en ...Oh.
     Maybe the centre isn't
     the one who stands out the most.

momoka
  ja みんなを見て、みんなが
     いちばんきらきらできるようにする人、
     なのかも。
  en Maybe it's the one who watches everyone,
     so everyone can shine
     as bright as they can.

momoka smile
  ja ねえ、@name1さん。
     見ててくれた？
  en Hey, @name2.
     Were you watching?
  * +3 みんな、きらきらしてた | Every one of you was shining.
  * +1 うん、いい感じだった | Yeah. That felt good.
  * +0 まだ、ちょっとずれてたね | Still a bit out of sync.

[1]
momoka happy
  ja えへへ……！
     うん。わたしも、見えたよ。
     みんな、すっごくきらきらしてた！
  en Ehehe...!
     Yeah. I saw it too.
     Everyone was totally shining!

[2]
momoka happy
  ja でしょ！
     あと三日で、もっといい感じにするよ！
  en Right?
     Three more days, and it'll feel even better!

[3]
momoka laugh
  ja あはは、そうかも！
     でも、あと三日あるもん。
     もっとそろえてみせるよ！
  en Ahaha, maybe!
     But we still have three days.
     We'll get it perfectly in sync!

[join]
full
  ja 朝日が、五人の影を
     ステージの上に、長くのばしていた。
  en The morning sun stretches
     the shadows of all five
     long across the stage.
