# Yuzuha 1 — Silence. The first rehearsal in the library's reading room: in
# the hush, her throat closes and no sound comes. Over ramen she tells the
# producer about the last game of her softball days, and the silent stadium.

cast ichikawa  市川さん | Ms. Ichikawa

> bg library.png  bgm calm
full
  ja 町の図書館。
     閉館後の、読み聞かせの部屋。
  en The town library.
     The storytime room, after closing.

ichikawa
  ja ようこそ、柚葉さん。
     司書の市川です。
     今日は、まず練習ですからね。
  en Welcome, Yuzuha.
     I'm Ms. Ichikawa, the librarian.
     Today's just a practice, so don't worry.

> stage yuzuha_happy
yuzuha
  ja 押忍！
     よろしくお願いしまっす！！
  en Hello!!
     Thanks for having me!!

-
  ja 声が、天井まで響いた。
     本棚の向こうで、誰かが
     本を取り落とす音がした。
  en Her voice rings off the ceiling.
     Somewhere behind the shelves,
     someone drops a book.

ichikawa
  ja ……ふふ。元気ね。
     本番は、子どもたちがお布団に
     入るくらいの、静かな時間だから。
  en ...Hehe. Lots of energy.
     On the night, it'll be quiet —
     about the time children are tucked into bed.

ichikawa
  ja 電気を少し暗くして、
     みんなで、しーんとして、
     それから、子守歌。
  en We'll dim the lights,
     everyone goes quiet, hush,
     and then the lullaby.

> bgm stop
-
  ja 市川さんが、明かりを落とした。
     部屋が、しん、と静まりかえる。
     時計の音だけが、こち、こち、と聞こえた。
  en Ms. Ichikawa dims the lights.
     The room falls completely silent.
     Only the clock ticks: tick, tock.

> se tick  stage yuzuha_worried
yuzuha
  ja ……。
  en ...

-
  ja 柚葉が息を吸った。
     口を開いた。
     ――けれど、声が、出てこない。
  en Yuzuha takes a breath.
     She opens her mouth.
     —But no sound comes out.

yuzuha surprised
  ja ……っ、……あ……。
  en ...! ...Ah...

> bgm calm
yuzuha laugh
  ja す、すみませんっす！！
     なんか、のどに、ラーメンが……
     いや、ラーメン食べてないっすけど！
  en S-sorry about that!!
     Something in my throat — a noodle...
     I mean, I haven't had ramen, but—!

ichikawa
  ja ……大丈夫？
     お水、持ってきましょうか。
  en ...Are you all right?
     Shall I bring you some water?

yuzuha worried
  ja ……へ、平気っす。
     もう一回、いいっすか。
  en ...I-I'm fine.
     Can I try once more?

-
  ja 二回目も、三回目も、同じだった。
     静けさの中で、柚葉の声だけが
     どこかへ消えてしまう。
  en The second try is the same. And the third.
     In the silence, Yuzuha's voice alone
     simply vanishes.
  * +0 もっと大きな声で！ | Louder!
  * +3 今日は、ここまでにしよう | Let's leave it here for today.
  * +1 明かりをつけてみたら？ | What if we turn the lights on?

[1]
yuzuha teary
  ja お、押忍……！
     ……あ……っ……。
  en R-roger...!
     ...Ah... ...

-
  ja 声は、やっぱり出なかった。
  en Still, no voice comes.

[2]
yuzuha sad
  ja ……了解っす。
     すみませんっす、市川さん。
  en ...Got it.
     I'm so sorry, Ms. Ichikawa.

ichikawa
  ja いいのよ。
     また来てね。
  en Not at all.
     Come again, won't you?

[3]
ichikawa
  ja じゃあ、少しだけ明るくしましょうか。
  en Let's brighten it a little, then.

yuzuha worried
  ja ……声、出るっす。
     出るっすけど……
     これじゃ、子守歌にならないっすね。
  en ...My voice works now.
     It works, but...
     this isn't much of a lullaby, is it?

[join]
> bg ramen_shop.png  stage yuzuha_sad  bgm night
full
  ja 帰り道の、ラーメン屋さん。
  en A ramen shop on the way home.

> extra ramen.png
-
  ja 柚葉のラーメンには、コーンが山のように
     盛られていた。けれど、はしは
     なかなか進まなかった。
  en Yuzuha's ramen is heaped with corn.
     But her chopsticks
     barely move.

> extra delete
yuzuha
  ja ……プロデューサーさん。
     自分、静かなところが、苦手なんす。
  en ...Producer.
     Quiet places... I'm no good in them.

yuzuha normal
  ja ソフトボールの、最後の大会。
     決勝の、九回裏。
     ツーアウト、満塁。
  en My last softball tournament.
     The final, bottom of the ninth.
     Two outs, bases loaded.

yuzuha
  ja ピッチャーが投げる前、
     スタンドが、しーんとしたっす。
     何千人もいるのに、音がひとつもなくて。
  en Right before the pitch,
     the whole stadium went silent.
     Thousands of people, and not one sound.

yuzuha teary
  ja 自分、ボール、落としたっす。
     それで、負けたっす。
  en I dropped the ball.
     And that's how we lost.

yuzuha sad
  ja それから、静かになると、
     のどが、きゅってなるんす。
     自分の心臓の音しか、聞こえなくなって。
  en Ever since, whenever it goes quiet,
     my throat just clamps shut.
     All I can hear is my own heartbeat.
  * +1 つらかったね | That must have been hard.
  * +0 もう、昔のことだよ | That's in the past now.
  * +3 ……話してくれて、ありがとう | ...Thank you for telling me.

[1]
yuzuha sad
  ja ……押忍。
     みんな、「ドンマイ」って言ってくれたっす。
     それが、いちばんつらかったっす。
  en ...Yeah.
     Everyone said "don't worry about it."
     That was the hardest part.

[2]
yuzuha worried
  ja ……そうっすね。
     昔のこと、なんすけど……。
     体が、覚えてるみたいっす。
  en ...Yeah, you're right.
     It's in the past, but...
     my body seems to remember.

[3]
yuzuha surprised
  ja ……え。
  en ...Huh?

yuzuha teary
  ja この話、チームの外の人に
     するの、はじめてっす。
     ……なんか、ちょっと、軽くなったっす。
  en I've never told this
     to anyone outside the team.
     ...Somehow, I feel a little lighter.

[join]
yuzuha determined
  ja でも、逃げないっすよ。
     子守歌、ぜったい歌うっす。
     ……静かな会場、ちょっとだけ苦手っすけど。
  en But I'm not running away.
     I'm singing that lullaby, no matter what.
     ...Even if quiet halls still scare me a little.

> extra ramen.png
yuzuha smile
  ja ……よし。
     まずは、ラーメンっす。
     のびたら、ラーメンに失礼っす！
  en ...Right.
     Ramen first.
     Letting it go soggy would be rude to the ramen!

full
  ja 柚葉は、コーンの山に
     いきおいよく、はしを入れた。
  en Yuzuha plunges her chopsticks
     into the mountain of corn.
