# Sumire 1 — The Cover Photo. The town magazine wants Sumire alone on its
# cover, smiling, without her piano and without the others. She does it, and
# the smile is empty; afterwards she tells the producer why.

cast murai  村井さん | Mr. Murai

> bg street_day.png  stage momoka_happy sumire_surprised mio_normal  bgm daily
full
  ja 町の情報誌から、取材の話が来た。
     ひだまりパレットの、写真撮影。
  en The town's magazine asked for an interview —
     and a photo shoot with Sunny Palette.

murai
  ja どうも、カメラマンの村井です。
     いやあ、かわいいグループだねえ。
  en Hi there, I'm Murai, the photographer.
     Well, aren't you a cute bunch!

murai
  ja それで、表紙なんだけど。
     そっちの、ベレー帽の子。
     ひとりで撮らせてもらえるかな。
  en Now, about the cover.
     You there, the one in the beret.
     Mind if I shoot you on your own?

> stage momoka_surprised sumire_worried rin_surprised
rin
  ja え、ひとり？
     五人で撮るんちゃうの？
  en Huh, on her own?
     Aren't you shooting all five of us?

murai
  ja 中のページでね、みんなも載せるよ。
     でも、表紙は、ぱっと目を引く顔がいい。
     いやあ、君は本当に絵になる。
  en Everyone'll be inside, don't worry.
     But a cover needs a face that grabs you.
     And you, honestly, you're a picture.

sumire
  ja ……あの。
     わたくし、ピアノを弾いているところでは、
     いけませんかしら。
  en ...Um.
     Might it be at the piano,
     playing?

murai
  ja いや、ピアノはいらないよ。
     笑ってくれるだけでいい。
     それが、いちばん売れるんだ。
  en No, no need for the piano.
     Just smile for me.
     That's what sells.

> stage sumire_worried
-
  ja すみれが、こちらを見た。
     困ったような、笑っているような顔で。
  en Sumire glances your way,
     with a face somewhere between
     troubled and smiling.
  * +3 すみれは、どうしたい？ | Sumire, what would you like?
  * +1 五人で撮ってもらえませんか | Could you shoot all five?
  * +0 せっかくだし、受けようか | It's a good chance. Let's do it.

[1]
sumire surprised
  ja わたくしが……？
  en What I would like...?

sumire normal
  ja ……せっかくのお話ですもの。
     お受けいたしますわ。
     ……ありがとう、聞いてくださって。
  en ...It's a kind offer.
     I'll accept it.
     ...Thank you, for asking me.

[2]
murai
  ja うーん、それは中のページでね。
     表紙は、この子がいいんだ。
  en Hmm, that's for the inside pages.
     For the cover, I want her.

sumire smile
  ja ……大丈夫ですわ、プロデューサー様。
     わたくし、お受けいたします。
  en ...It's all right, Producer.
     I'll do it.

[3]
sumire smile
  ja ……ええ。
     そう、ですわね。
  en ...Yes.
     I suppose so.

[join]
> se shutter  stage sumire_smile
-
  ja カシャ、カシャ、カシャ。
     シャッターの音が、何度も鳴った。
  en Click, click, click.
     The shutter goes again and again.

murai
  ja いいねえ、その笑顔！
     もうちょっと、首をかしげて。
     そうそう、きれいだよ！
  en Great, that smile!
     Tilt your head a bit more.
     That's it — gorgeous!

-
  ja すみれは、言われたとおりに笑った。
     きれいな笑顔だった。
     けれど、その目は、どこも見ていなかった。
  en Sumire smiles exactly as she's told.
     It's a beautiful smile.
     But her eyes aren't looking at anything at all.

> bg music_room.png  stage sumire_sad  bgm calm
full
  ja その日の夕方。
     公民館の音楽室。
  en That evening.
     The community centre's music room.

> se piano
-
  ja すみれがひとりで、ピアノを弾いていた。
     ゆっくりとした、さみしい曲だった。
  en Sumire is alone, playing the piano.
     A slow, lonely piece.

sumire normal
  ja ……プロデューサー様。
     今日は、ごめんなさいね。
     みなさんを、置きざりにしてしまって。
  en ...Producer.
     I'm sorry about today.
     I left everyone out.

sumire sad
  ja わたくし、町を歩いていると、
     よく、声をかけられますの。
     「モデルにならないか」と。
  en When I walk about town,
     people often stop me.
     "Have you ever thought about modelling?"

sumire
  ja みなさま、わたくしの顔のお話をなさいます。
     わたくしが何を好きか、
     何を弾くかは、どなたも聞きませんの。
  en They all talk about my face.
     Nobody asks what I like,
     or what I play.

sumire worried
  ja ときどき、思うのです。
     わたくしの顔がなかったら、
     だれも、わたくしを見ないのかしら、と。
  en Sometimes I wonder:
     if I didn't have this face,
     would anyone look at me at all?
  * +1 そんなこと、ないよ | That's not true.
  * +3 社長は、何て言って誘ったの？ | How did the Boss ask you?
  * +0 顔がいいのは、得だよ | Being pretty's an advantage.

[1]
sumire smile
  ja ……ありがとう存じます。
     プロデューサー様は、おやさしいのね。
  en ...Thank you.
     You're very kind, Producer.

sumire normal
  ja ……でも、社長だけは、ちがいましたの。
  en ...The Boss, though — she was different.

[2]
sumire surprised
  ja 社長……。
  en The Boss...

sumire smile
  ja ……そう、でしたわね。
     社長だけは、ちがいましたの。
  en ...That's right.
     The Boss was the one exception.

[3]
sumire sad
  ja ……ええ。
     そう思えたら、楽なのでしょうね。
  en ...Yes.
     It would be easier if I could see it that way.

sumire normal
  ja ……でも、社長だけは、ちがいましたの。
  en ...The Boss, though — she was different.

[join]
sumire smile
  ja 藤ヶ丘の公民館で、ピアノを弾いていたら、
     社長が、パンの袋をかかえて
     聞いていらしたの。
  en I was playing the piano at the hall in Fujigaoka,
     and the Boss was standing there listening,
     holding a bag of bread.

sumire happy
  ja それで、弾き終わったら、
     「今の曲、なんて曲だい」って。
     ……お顔のことは、ひとことも。
  en When I finished, she asked,
     "What was that piece you were playing?"
     ...And not one word about my face.

sumire
  ja だから、わたくし、ここにいますのよ。
  en That's why I'm here.

sumire normal
  ja プロデューサー様。
     一曲、聞いてくださる？
     今日の、おわびに。
  en Producer.
     Would you listen to one piece?
     By way of an apology for today.
  * +3 その曲の名前も、教えてね | And tell me what it's called.
  * +1 ぜひ聞かせて | I'd love to hear it.
  * +0 今日は、もう遅いよ | It's getting late.

[1]
sumire surprised
  ja ……！
  en ...!

sumire happy
  ja ……ええ。
     弾き終わったら、お教えしますわ。
  en ...Of course.
     I'll tell you when I've finished.

[2]
sumire smile
  ja ありがとう存じます。
  en Thank you.

[3]
sumire normal
  ja ……そうですわね。
     では、一番だけ。
  en ...So it is.
     Just the first part, then.

[join]
> bgm piano
full
  ja すみれのピアノは、
     ゆっくりで、やわらかくて、
     夕暮れの部屋に、しずかに広がった。
  en Sumire's playing was slow and soft,
     and it spread quietly
     through the room at dusk.
