# Yuzuha 2 — By the Piano. Sumire offers to teach her to sing softly over the
# piano. It goes badly, then a question about singing for someone opens a
# door: the nights she sang her little brothers to sleep.

> bg music_room.png  bgm lullaby
full
  ja 公民館の、音楽室。
     古いアップライトピアノが一台。
  en The community centre's music room.
     One old upright piano.

> stage yuzuha_worried sumire_smile
sumire
  ja 柚葉さん、ようこそ。
     小さな声の練習、
     わたくしで、よろしければ。
  en Welcome, Yuzuha.
     Practising a soft voice —
     if I can help, I'd be glad to.

yuzuha
  ja すみれさん、よろしくお願いしまっす！
     ……あっ。
     よ、よろしく、お願い、します……。
  en Sumire, thanks so much for this!!
     ...Oh.
     I mean... thanks... so much...

sumire
  ja うふふ。
     では、わたくしがピアノを弾きますから、
     それに合わせて、そっと。
  en Hehe.
     Now, I'll play the piano,
     and you sing along. Gently.

> se piano
-
  ja すみれの指が、鍵盤に触れた。
     やわらかい和音が、部屋を満たす。
  en Sumire's fingers touch the keys.
     A soft chord fills the room.

yuzuha determined
  ja ら～～～♪
  en Laaaa~~~♪

-
  ja 窓ガラスが、びりびりと鳴った。
  en The window rattles in its frame.

> stage yuzuha_shy sumire_surprised
sumire
  ja ……まあ。
     とても、元気なお声ですこと。
  en ...Oh my.
     What a very lively voice.

yuzuha worried
  ja すみませんっす……。
     小さくしようとすると、
     声が、ぜんぶ消えちゃうんす。
  en Sorry...
     When I try to make it smaller,
     it just disappears completely.
  * +3 大きいか、ゼロか、なんだね | It's all or nothing, huh?
  * +1 少しずつ小さくしてみたら？ | Try turning it down bit by bit?
  * +0 やっぱり、大きい声が柚葉らしいよ | Loud suits you, really.

[1]
yuzuha surprised
  ja ……それっす！
     まさに、それっす！
     自分の声、スイッチしかないんす！
  en ...That's it!
     That's exactly it!
     My voice only has an on-off switch!

sumire smile
  ja では、スイッチではなく、
     つまみを作りましょう。
     ラジオの、音量のつまみのように。
  en Then let's make you a dial
     instead of a switch.
     Like the volume knob on a radio.

[2]
yuzuha determined
  ja 了解っす！
     ら～♪ ……ら～♪ ……らっ……。
  en Roger!
     Laaa~♪ ...Laa~♪ ...La—

yuzuha worried
  ja ……三段目で、消えたっす。
  en ...Gone by step three.

[3]
yuzuha happy
  ja そうっすよね！
     ……いや、でも、子守歌は
     大きい声じゃ、だめなんす……。
  en Right!?
     ...No, wait. A lullaby
     can't be loud...

[join]
sumire normal
  ja 柚葉さん。
     ひとつ、お聞きしてもよろしくて？
  en Yuzuha.
     May I ask you something?

sumire think
  ja 誰かのために、小さな声で
     歌ったことは、ありますかしら。
  en Have you ever sung softly
     for someone?

yuzuha think
  ja 誰かのために……。
  en For someone...

> stage yuzuha_normal  bgm calm
yuzuha
  ja ……あ。
     弟たちっす。
  en ...Oh.
     My little brothers.

yuzuha smile
  ja 自分、弟が三人いるっす。
     汐見浦の冬は、吹雪がすごくて、
     夜、窓がガタガタ鳴るんす。
  en I've got three little brothers.
     Winters in Shiomiura, the blizzards are wild.
     At night, the windows rattle like crazy.

yuzuha
  ja いちばん下の空が、
     こわがって眠れないとき、
     布団の中で、歌ってやったっす。
  en When the littlest, Sora,
     was too scared to sleep,
     I'd sing to him under the covers.

yuzuha shy
  ja 母ちゃんが教えてくれた、
     汐見浦の子守歌。
     ……空の耳もとで、こっそり。
  en The Shiomiura lullaby
     Mum taught me.
     ...Right by his ear. Really quiet.
  * +1 そのときの声、出せるかな | Can you find that voice?
  * +3 空くんに、歌ってあげて | Sing it for Sora, then.
  * +0 ここに弟はいないよ | Your brothers aren't here.

[1]
yuzuha think
  ja ……やってみるっす。
  en ...I'll give it a try.

[2]
yuzuha surprised
  ja 空に……。
  en For Sora...

yuzuha smile
  ja ……了解っす。
     ……目、つぶってもいいっすか。
  en ...Got it.
     ...Mind if I close my eyes?

[3]
yuzuha normal
  ja ……そうっすね。
     でも、目をつぶったら、
     いる気がするかもっす。
  en ...Yeah.
     But if I close my eyes,
     maybe it'll feel like he is.

[join]
> stage yuzuha_shy sumire_smile  bgm lullaby  se piano
-
  ja 柚葉が目をつぶった。
     すみれが、ゆっくりと
     前奏を弾きはじめた。
  en Yuzuha closes her eyes.
     Slowly, Sumire begins
     to play the introduction.

yuzuha
  ja ……ねんねん、汐見浦……
     波の音……
     ……かもめも、ねむる……
  en ...Hush now, Shiomiura...

     hear the waves...

     ...even the gulls are sleeping...

-
  ja 小さな声だった。
     ふるえていた。けれど、ちゃんと
     歌になっていた。
  en It's a small voice.
     It trembles. But it's
     really, truly a song.

> stage yuzuha_surprised sumire_happy
sumire
  ja ……まあ。
     柚葉さん、今の。
  en ...Oh my.
     Yuzuha, that was it.

yuzuha
  ja い、今、歌えてたっすか！？
     小さい声で！？
  en D-did I just sing!?
     Softly!?

sumire
  ja ええ。
     とても、やさしいお声でしたわ。
  en You did.
     Such a gentle voice.

yuzuha
  ja プロデューサーさん！
     聞いてました！？
  en Producer!
     Did you hear that!?
  * +0 ちょっと、ふるえてたね | It shook a little.
  * +1 きれいな声だった | That was beautiful.
  * +3 空くん、きっと眠れたね | Sora would've fallen asleep.

[1]
yuzuha laugh
  ja ふるえてたっすね！
     でも、出たっす！
     ゼロじゃなかったっす！
  en It shook, yeah!
     But it came out!
     It wasn't zero!

[2]
yuzuha shy
  ja き、きれい……。
     そんなの、言われたことないっす……。
  en B-beautiful...?
     Nobody's ever said that to me...

[3]
yuzuha happy
  ja ……っす！
     空、いつもすぐ寝たっす！
     二番まで、もたなかったっす！
  en ...Yeah!
     Sora always dropped off fast!
     He never made it to the second verse!

[join]
yuzuha determined
  ja すみれさん、明日もいいっすか！
     つまみ、作るっす！
     音量のつまみ！
  en Sumire, can we do this again tomorrow?
     I'm gonna build that dial!
     The volume dial!

sumire smile
  ja ええ、喜んで。
     お茶も、お持ちしますわね。
  en Gladly.
     I'll bring some tea, too.
