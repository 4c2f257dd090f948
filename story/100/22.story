# Sunny Palette ending 22 — The Hand That Holds the Palette (love 75% or
# more). Festival night, a full house; at the encore the five call their
# producer the hand that holds the palette, and say their dream out loud.

> bg hall_full.png  stage momoka_surprised mio_surprised rin_surprised  bgm tension
full
  ja 夏祭りの夜。
     雨は、夕方にやんでいた。
  en Festival night.
     The rain stopped late in the afternoon.

-
  ja 幕のすきまから、客席が見えた。
     一階も、二階も、
     通路に立っている人までいる。
  en Through a gap in the curtain, the seats are visible.
     Downstairs, upstairs —
     people are even standing in the aisles.

momoka
  ja ……いっぱいだ。
     いっぱいだよ、みんな！
  en ...It's full.
     It's full, everyone!

> bg hall_stage.png  stage rin_happy momoka_happy yuzuha_happy  bgm bright  se cheer
full
  ja 幕が上がった。
  en The curtain rises.

all
  ja せーのっ！
     ひだまりパレット、はじまるよー！
  en One, two—
     Sunny Palette, here we go!

-
  ja 凛の振りで、客席が踊った。
     すみれのピアノで、客席が静まった。
     柚葉の声が、二階の奥まで届いた。
  en The audience dances Rin's moves.
     It falls hushed for Sumire's piano.
     Yuzuha's voice reaches the very back of the balcony.

> stage mio_happy momoka_happy sumire_happy
-
  ja 澪の「ひだまりの地図」で、
     三百人の手拍子が鳴り、
     ももかが、真ん中で笑っていた。
  en To Mio's "The Sunny Map,"
     three hundred pairs of hands clap,
     and in the middle, Momoka is laughing.

> se applause  bgm calm
full
  ja 最後の曲が終わった。
     アンコールの声が、ホールをゆらした。
  en The last song ends.
     Calls for an encore shake the hall.

> stage momoka_normal
momoka
  ja ……みんな、ありがとう！
     アンコールの前に、ひとつだけ、
     言わせてください！
  en ...Thank you, everyone!
     Before the encore,
     there's one thing we want to say!

momoka smile
  ja わたしたちの、プロデューサーさん！
     客席の、いちばん後ろにいる、
     @name1さん！
  en Our producer!
     Standing at the very back —
     @name2!

-
  ja 三百人が、いっせいにふり返った。
  en Three hundred heads turn at once.

> stage mio_smile momoka_smile rin_smile  bgm warm
mio
  ja 私たちの名前は、ひだまりパレット。
     五つの色が、ひとつの絵をかく。
     社長が、そう名づけてくれました。
  en Our name is Sunny Palette.
     Five colours, painting one picture together.
     The Boss gave us that name.

rin
  ja せやけど、絵の具だけやったら、
     絵はかけへんねん。
  en But paint on its own
     can't paint a picture.

> stage yuzuha_smile momoka_smile sumire_smile
yuzuha
  ja パレットを持ってくれる手が、
     いるっす！
  en Someone's gotta
     hold the palette!

sumire
  ja わたくしたちにとって、
     それが、@name1様ですの。
  en For us,
     that someone is you, @name2.

> stage momoka_teary
momoka
  ja だから……いちばんに、
     わたしたちの夢、聞いてほしいの。
  en So... we want you to hear
     our dream first.

> stage mio_determined momoka_determined rin_determined
all
  ja 来年は、もっと大きなホールで！
     そのときも、いちばん後ろで、
     見ていてください！
  en Next year, an even bigger hall!
     And then, too, please
     watch us from the very back!
  * +1 うん。一緒に行こう | Yes. Let's go there together.
  * +0 もっと前の席がいいな | I'd prefer a closer seat.

[1]
> stage momoka_happy mio_happy rin_happy
momoka
  ja ……えへへ！
     約束だよ！
  en ...Ehehe!
     That's a promise!

[2]
> stage momoka_laugh mio_laugh rin_laugh
rin
  ja なんでやねん！
     ……ほな、来年は、いちばん前の席な！
  en Oh, come on!
     ...Fine, next year, front row it is!

[join]
> stage yuzuha_happy momoka_happy sumire_happy  bgm bright  se cheer
momoka
  ja それじゃあ、アンコール！
     いっくよー！
  en And now, the encore!
     Here we go!

full
  ja ホールの窓の外で、
     夏祭りの花火が上がった。
     五つの色の、大きな花火だった。
  en Outside the windows of the hall,
     the festival fireworks burst into the sky —
     huge blooms in five colours.
