# Sunny Palette ending 21 — A Full House (love below 75%). Festival night: the
# rain stops, the hall fills, the five sing, and afterwards they thank their
# producer together.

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

> stage yuzuha_teary sumire_teary
yuzuha
  ja 満員……っす……！
  en A full... house...!

sumire
  ja まあ……。
     花田さんも、集会所のみなさまも……。
  en Oh my...
     Mrs. Hanada, and everyone from the club...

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
  ja 一曲目は、澪が書いた「ひだまりの地図」。
     サビの前で、三百人の手拍子が鳴った。
  en The first song is Mio's "The Sunny Map."
     Before the chorus, three hundred pairs of hands clap along.

> stage mio_happy sumire_happy
-
  ja 凛の振りで、客席が踊り、
     すみれのピアノで、客席が静まり、
     柚葉の声が、二階の奥まで届いた。
  en The audience dances Rin's moves,
     falls hushed for Sumire's piano,
     and Yuzuha's voice reaches the very back of the balcony.

> stage momoka_happy
-
  ja 真ん中で、ももかが、
     ひとりずつ、みんなの顔を見ていた。
  en In the middle, Momoka looks at each of them,
     one by one.

> se applause
full
  ja 最後の曲が終わった。
     拍手は、いつまでも鳴りやまなかった。
  en The last song ends.
     The applause goes on and on.

> bg backstage.png  stage momoka_happy mio_smile rin_smile  bgm warm
mio
  ja @name1さん。
     ……やりました。
     三百人。満員です。
  en Producer @name1.
     ...We did it.
     Three hundred. A full house.

rin
  ja 事務所、閉まらへんな！
  en The agency stays open!

> stage yuzuha_happy momoka_happy sumire_smile
momoka
  ja みんな、せーので言うよ！
  en Everyone, on three!
  * +1 （みんなの言葉を待つ） | (Wait for their words.)
  * +0 お疲れさま！ | Great work, everyone!

[1]
-
  ja 五人が、そろって頭を下げた。
  en The five of them bow together.

[2]
momoka laugh
  ja もー、先に言っちゃだめ！
  en Hey, no saying it first!

[join]
all
  ja プロデューサーさん、
     ありがとうございました！
  en Thank you,
     Producer!

momoka smile
  ja 明日からも、
     わたしたちのプロデューサーさんで
     いてね！
  en From tomorrow on, too,
     please keep on being
     our producer!

full
  ja 夏祭りの夜空に、
     最初の花火が上がった。
  en Over the summer festival,
     the first firework of the night
     burst into bloom.
