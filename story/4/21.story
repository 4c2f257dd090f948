# Yuzuha ending 21 — Extra Corn (love below 75%). Ramen after storytime, loud
# thanks, and the next stage to aim for.

> bg ramen_shop.png  stage yuzuha_happy  bgm daily
full
  ja おはなし会の、あと。
     いつもの、ラーメン屋さん。
  en After storytime.
     The usual ramen shop.

> extra ramen.png
yuzuha
  ja いただきまっす！！
  en Let's eat!!

yuzuha laugh
  ja コーン、山盛りっす！
     おはなし会、大成功記念っす！
  en A mountain of corn!
     To celebrate storytime going great!

> extra delete
yuzuha smile
  ja プロデューサーさん。
     今日は、ほんとに、あざっした！
  en Producer,
     seriously, thank you for today!
  * +1 よくがんばったね | You did so well.
  * +1 のびるよ、ラーメン | Your ramen's going soggy.
  * +0 次は、静かな歌だけでいこうか | Soft songs only from now on?

[1]
yuzuha shy
  ja ……押忍。
     ほめられると、腹が鳴るっす。
  en ...Thanks.
     Praise makes my stomach growl.

[2]
yuzuha surprised
  ja はっ！
     のびたら、ラーメンに失礼っす！
  en Oh no!
     Letting it go soggy would be rude to the ramen!

[3]
yuzuha laugh
  ja 無理っす！
     自分、でかい声も好きなんで！
  en No way!
     I like being loud too!

[join]
yuzuha determined
  ja 次は、もっとでかいステージっす。
     小さい声も、でかい声も、
     ぜんぶ使って歌うっす！
  en Next up, a bigger stage.
     Soft voice, loud voice,
     I'm gonna use all of it!

yuzuha normal
  ja 自分の夢っすか？
     それは……もうちょっと
     腹いっぱいのときに話すっす！
  en My dream?
     That... I'll tell you
     when I'm a bit fuller!

> stage yuzuha_wave
yuzuha
  ja ごちそうさまでしたっ！！
  en Thanks for the meal!!

full
  ja 店じゅうの客が、
     思わずふり返った。
  en Every customer in the shop
     turned to look.
