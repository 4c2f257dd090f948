# Yuzuha 4 — Soft and Straight. Storytime night at the library: children in
# pyjamas, the lights low, the room hushed. The producer gives the sign from
# the back, and Yuzuha sings softly to one sleepy child.

cast ichikawa  市川さん | Ms. Ichikawa
cast girl  女の子 | Little girl
cast boy  男の子 | Little boy

> bg library.png  bgm calm
full
  ja おはなし会の夜。
  en Storytime night.

-
  ja 読み聞かせの部屋に、パジャマ姿の
     子どもたちが集まっていた。
     枕やぬいぐるみを、かかえた子もいる。
  en Children in pyjamas have gathered
     in the storytime room.
     Some are hugging pillows, or stuffed toys.

> stage yuzuha_worried
yuzuha
  ja ……ひざが、笑ってるっす。
     笑いごとじゃないっすけど。
  en ...My knees are laughing.
     Not that this is a laughing matter.

yuzuha
  ja プロデューサーさん。
     サイン、ちゃんと出してくださいっす。
     いちばん後ろから。
  en Producer.
     Don't forget the sign, okay?
     From the very back.
  * +1 まかせて | Leave it to me.
  * +0 大丈夫、歌えるよ | You'll be fine.
  * +3 いつもの柚葉でいい | Just be the Yuzuha you are.

[1]
yuzuha smile
  ja 押忍。
     信じてるっす。
  en Roger.
     I trust you.

[2]
yuzuha worried
  ja ……だといいんすけど。
  en ...I hope so.

[3]
yuzuha surprised
  ja いつもの、自分……。
  en The me I am...

yuzuha smile
  ja ……声がでかくて、腹ぺこで。
     弟に子守歌を歌う、自分。
     ……了解っす。
  en ...Loud, always hungry.
     The me who sings lullabies to her brothers.
     ...Got it.

[join]
> stage
-
  ja 市川さんが、最後の絵本を読み終えた。
     「おしまい」。
     子どもたちが、ふう、と息をついた。
  en Ms. Ichikawa finishes the last picture book.
     "The end."
     The children let out a long, sleepy sigh.

ichikawa
  ja それでは、今日の最後に。
     ひだまりパレットの、柚葉お姉さんが
     子守歌を歌ってくれます。
  en And now, to finish tonight,
     Yuzuha from Sunny Palette
     is going to sing us a lullaby.

> bgm stop  se tick
-
  ja 明かりが落とされた。
     部屋が、しん、と静まりかえった。
  en The lights go down.
     The room falls utterly silent.

> stage yuzuha_worried
-
  ja 柚葉の肩が、小さくふるえていた。
     口が、開きかけて、閉じる。
  en Yuzuha's shoulders are trembling.
     Her mouth opens — and closes again.

-
  ja いちばん後ろの壁ぎわで、
     手のひらを、そっと開いて見せた。
     ――小さく、まっすぐ。
  en From the wall at the very back,
     you quietly hold up an open hand.
     —Soft and straight.

> stage yuzuha_surprised
-
  ja 柚葉の目が、サインをとらえた。
     それから、いちばん前の列の、
     くまのぬいぐるみをかかえた女の子を見た。
  en Yuzuha's eyes catch the sign.
     Then she looks at the front row —
     at a little girl hugging a teddy bear.

girl
  ja ……ふわあ。
  en ...Yaaawn.

> stage yuzuha_shy  bgm lullaby
yuzuha
  ja ……ねんねん、輝ヶ谷……
     川の音……
     ……ひばりも、ねむる……
  en ...Hush now, Glintvale...

     hear the river...

     ...even the larks are sleeping...

-
  ja 汐見浦の子守歌を、
     この町の言葉に変えて。
     ささやくような声で、まっすぐに。
  en The Shiomiura lullaby,
     with the words changed for this town.
     Barely above a whisper — and straight and true.

-
  ja 女の子のまぶたが、とろんと落ちた。
     となりの男の子が、こてんと
     お母さんのひざに倒れた。
  en The little girl's eyelids droop.
     The boy beside her topples gently
     into his mother's lap.

-
  ja 二番が終わるころには、
     部屋じゅうから、小さな寝息が
     聞こえていた。
  en By the end of the second verse,
     soft little breaths of sleep
     can be heard all around the room.

> bgm stop
-
  ja 歌が終わった。
     部屋は、また、しんとしていた。
  en The song ends.
     The room is silent again.

> stage yuzuha_smile
yuzuha
  ja （……静かっす。
     でも、この静けさは……
     いい静けさっす。）
  en (...It's quiet.
     But this quiet...
     this is a good quiet.)

-
  ja 何人かのお母さんが、
     そっと目もとをぬぐっていた。
  en A few of the mothers
     are quietly wiping their eyes.

boy
  ja ……ねえ。
     おねえちゃん、もう一曲。
     大きいやつ。
  en ...Hey.
     Miss, one more song.
     A loud one.

> stage yuzuha_laugh  bgm bright
yuzuha
  ja ……！
     了解っす！！
  en ...!
     ROGER!!

-
  ja 眠っていた子どもたちが、
     いっせいに飛び起きた。
     そして、大笑いした。
  en Every sleeping child
     jolts awake at once —
     and bursts out laughing.

> bg library.png  stage yuzuha_happy  bgm calm
ichikawa
  ja 柚葉さん、ありがとう。
     あんなにやさしい子守歌、
     はじめて聞いたわ。
  en Thank you, Yuzuha.
     I've never heard
     such a gentle lullaby.

yuzuha shy
  ja ……お、押忍。
     恐縮っす。
  en ...Th-thanks.
     I'm honoured.

yuzuha
  ja プロデューサーさん！
     サイン、ちゃんと受けたっす！
  en Producer!
     I caught your sign!
  * +0 最後の大声は、びっくりしたよ | That last song made me jump.
  * +3 ナイスキャッチ | Nice catch.
  * +1 いい子守歌だった | That was a lovely lullaby.

[1]
yuzuha laugh
  ja すみませんっす！
     つまみ、最大まで回しちゃったっす！
  en Sorry!
     I turned the dial all the way up!

[2]
yuzuha happy
  ja ……っす！！
     今度は、落とさなかったっす！
  en ...Yeah!!
     This time, I didn't drop it!

[3]
yuzuha shy
  ja あざっす……。
     空にも、今度、歌ってやるっす。
     輝ヶ谷のバージョンで。
  en Thanks...
     I'll sing it for Sora, too, next time.
     The Glintvale version.

[join]
-
  ja 柚葉のおなかが、
     図書館じゅうに聞こえそうな音で鳴った。
  en Yuzuha's stomach growls
     loud enough for the whole library to hear.

yuzuha smile
  ja ……腹減ったっす。
     静かに歌うの、
     大声より腹が減るっすね。
  en ...I'm starving.
     Singing softly makes me
     even hungrier than singing loud.
  * +1 ラーメン、行こう | Let's go get ramen.
  * +3 今日は、コーン増量で | Double corn tonight.
  * +0 もう夜遅いよ | It's getting late.

[1]
yuzuha happy
  ja 押忍！！
  en ROGER!!

[2]
yuzuha laugh
  ja コーン増量！
     プロデューサーさん、
     分かってるっす！
  en Double corn!
     Producer,
     you really get me!

[3]
yuzuha worried
  ja ……っすよね。
     ……でも、腹の虫が
     納得してないっす。
  en ...Yeah, I know.
     ...But my stomach
     doesn't agree.

[join]
full
  ja 図書館の外は、
     星がよく見える、静かな夜だった。
  en Outside the library,
     it was a quiet night,
     full of stars.
