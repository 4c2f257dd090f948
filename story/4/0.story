# Yuzuha 0 — The Loudest Voice. Dawn warm-ups by the river, loud enough to
# scatter the birds; then the Boss brings a request: a lullaby for the
# library's storytime night, sung softly. Yuzuha volunteers at once.

cast jogger  ジョギングの人 | Jogger

> bg riverside_dawn.png  bgm morning  se birds
full
  ja 夜明けの川べり。
  en The riverbank at dawn.

> stage yuzuha_determined
yuzuha
  ja あーーーーーーっ！！
     あ、え、い、う、え、お、あ、お！！
  en AAAAAAAAH!!
     A, E, I, O, U — A, O!!

> se birds  shake
-
  ja 川べりの木から、鳥がいっせいに飛び立った。
  en Every bird in the riverside trees
     takes off at once.

jogger
  ja うわっ！？
     ……な、なんだ、発声練習か……。
  en Whoa!?
     ...Oh. Just, uh, vocal practice...

yuzuha surprised
  ja す、すみませんっす！
     ……あっ、プロデューサーさん！
     押忍！ おはようございますっ！
  en S-sorry about that!
     ...Oh, Producer!
     Good morning!!

yuzuha happy
  ja 毎朝、ここで声出ししてるっす！
     川の向こう岸まで届いたら、
     合格っす！
  en I warm up here every morning!
     If it reaches the other bank,
     I pass!
  * +0 近所迷惑じゃない？ | Won't the neighbours mind?
  * +3 どこで、そんな声を？ | Where'd that voice come from?
  * +1 すごい声だね | What a voice!

[1]
yuzuha worried
  ja ……あっ。
     そ、それは考えてなかったっす……。
     明日から、もう少し上流でやるっす！
  en ...Oh.
     I-I never thought of that...
     I'll go further upstream from tomorrow!

[2]
yuzuha happy
  ja 自分、高校までソフトボール部だったっす！
     キャッチャーっす！
     声出しなら、だれにも負けないっす！
  en I was on the softball team right through high school!
     Catcher!
     Nobody out-shouts me!

[3]
yuzuha laugh
  ja あざっす！
     自分、声のでかさだけは
     自信あるっす！
  en Thanks!
     Being loud is the one thing
     I'm sure I'm good at!

[join]
yuzuha normal
  ja 最後の大会で、応援歌を歌ったら、
     スタンドのはしっこまで届いたらしくて。
  en At my last tournament, I sang our team song,
     and apparently it carried
     to the far end of the stands.

yuzuha smile
  ja そしたら、試合のあとに社長が来て。
     「あんた、歌ってみないかい」って。
     それで、汐見浦から来たっす！
  en After the game, the Boss came up to me
     and said, "Have you ever thought of singing?"
     So I came all the way from Shiomiura!

> se steps
boss
  ja おやおや、今朝も元気だねえ、柚葉。
     声、商店街まで聞こえてたよ。
  en My, my, lively as ever, Yuzuha.
     We could hear you from the shopping street.

yuzuha surprised
  ja しゃ、社長！
     押忍！ すみませんっす！
  en B-Boss!
     Sorry!!

boss
  ja いいんだよ。
     それより、ちょうどいい話があってね。
  en It's fine, dear.
     More to the point, I've got a job that suits you.

boss
  ja 町の図書館で、来月、
     子どもたちの「おはなし会」があるんだ。
     夜に、絵本を読み聞かせる会さ。
  en Next month, the town library's having
     a storytime night for the children.
     They read picture books in the evening.

boss
  ja その最後に、子守歌を一曲、
     歌ってほしいんだってさ。
     ひだまりパレットの、歌の子に。
  en At the end, they'd like someone to sing
     a lullaby.
     Sunny Palette's singer, they said.

yuzuha happy
  ja 歌なら、自分の出番っす！
     やるっす！ やらせてくださいっす！
  en Singing? That's my job!
     I'll do it! Please let me do it!

boss
  ja 子守歌だよ？
     静かな部屋で、小さな声でね。
  en It's a lullaby, mind.
     In a quiet room. Sung softly.

yuzuha determined
  ja 小さな声……！
     了解っす！！
  en Softly...!
     ROGER!!

-
  ja 返事の声は、
     川の向こう岸まで届いた。
  en Her answer carries
     all the way to the other bank.

boss
  ja ……ほっほっほ。
     プロデューサーさん、よろしく頼んだよ。
  en ...Ho ho ho.
     Producer, I'll leave her in your hands.

yuzuha
  ja プロデューサーさん！
     自分、がんばるっす！
     何かアドバイス、くださいっす！
  en Producer!
     I'm gonna give it everything!
     Got any advice for me?
  * +1 まずは、子守歌を選ぼう | Let's pick a lullaby first.
  * +0 大きな声で歌えば大丈夫 | Just sing loud. You'll be fine.
  * +3 小さな声、聞かせてくれる？ | Can I hear your soft voice?

[1]
yuzuha smile
  ja 了解っす！
     図書館で、楽譜、探してくるっす！
  en Got it!
     I'll go find some sheet music at the library!

[2]
yuzuha happy
  ja 押忍！ まかせてくださいっす！
  en Roger! Leave it to me!

boss
  ja ……子守歌だって、言ってるんだけどねえ。
  en ...I did say it was a lullaby.

[3]
yuzuha surprised
  ja 小さな声……。
     い、今っすか？
  en My soft voice...
     R-right now?

yuzuha worried
  ja ……ら、ら、ら……
     ……あ、あれ？
     なんか、声が、ふるえるっす……。
  en ...La, la, la...
     ...Huh? That's weird.
     My voice is kinda shaking...

[join]
yuzuha laugh
  ja ……まあ、なんとかなるっす！
  en ...Eh, it'll work out!

yuzuha
  ja それより、腹減ったっす……。
     朝ラーメン、行きません？
  en More importantly, I'm starving...
     Breakfast ramen, anyone?
  * +3 行こう。コーン多めでね | Let's go. Extra corn.
  * +1 朝からラーメン？ | Ramen? For breakfast?
  * +0 先に練習しよう | Practice first.

[1]
yuzuha happy
  ja 分かってるっすね、プロデューサーさん！
     コーン多めは、正義っす！
  en You get it, Producer!
     Extra corn is justice!

[2]
yuzuha smile
  ja 朝だからこそ、ラーメンっす！
     汐見浦の漁師さんは、みんなそうっす！
  en Morning's the best time for ramen!
     Every fisherman in Shiomiura says so!

[3]
yuzuha worried
  ja ……了解っす。
     腹の虫も、練習につきあわせるっす……。
  en ...Roger.
     My stomach will just have to practise too...

[join]
full
  ja 朝日の中で、柚葉のおなかが、
     ぐう、と大きな音を立てた。
  en In the morning sun,
     Yuzuha's stomach gives a loud rumble.
