# Rin ending 21 — Takoyaki as Usual (love below 75%). After the festival Rin
# treats the producer to takoyaki, teases, thanks them her own way, and
# keeps the rest to herself for now.

> bg river_festival.png  stage rin2_happy  bgm festival  se cheer
full
  ja 川まつりの、屋台の通り。
  en The row of food stalls at the river festival.

rin
  ja @name1さん、こっちこっち！
     たこ焼き、おごったるわ！
  en @name2, over here!
     Takoyaki's on me!

rin smile
  ja 浪花野の味には負けるけど、
     まあまあ、いけるで。
     ほら、あーん……はせえへんけど。
  en Not as good as back in Naniwano,
     but not bad.
     Here, say "ahh"... Kidding. Take your own.
  * +1 おいしい！ | Delicious!
  * +1 熱っ！ | Hot, hot!
  * +0 ソース、多くない？ | Bit heavy on the sauce?

[1]
rin laugh
  ja せやろ！
     ……うちが作ったんちゃうけどな。
  en Right?
     ...Not that I made them.

[2]
rin laugh
  ja あはは！ 一口でいくからや！
     たこ焼きは、半分に割って食べんねん。
  en Ahaha! That's what you get for one bite!
     You split them in half first.

[3]
rin angry
  ja 浪花野やったら、
     こんなん、少ないほうやで！
  en Back in Naniwano,
     this counts as light!

[join]
rin normal
  ja ……今日は、ありがとな。
     ちゃんと言うのは、恥ずかしいから、
     一回しか言わへんで。
  en ...Thanks for today.
     It's embarrassing to say it properly,
     so I'm only saying it once.

rin determined
  ja 来月、浪花野に帰って、
     ミナモのみんなと踊ってくる。
     帰ってきたら、また特訓やで。
  en Next month I'm heading back to Naniwano
     to dance with the Minamo gang.
     When I'm back, training starts again.

rin smile
  ja うちの夢？
     ……それは、もうちょい
     かっこつくようになってからな。
  en My dream?
     ...That can wait till it's
     a bit more impressive.

> stage rin2_wave
rin
  ja ほな、明日も屋上で！
     寝坊したら、親分にかじらせるで！
  en See you on the roof tomorrow!
     Sleep in, and I'll set Boss Cat on you!

> se cat
full
  ja どこかで、猫が一声鳴いた。
  en Somewhere, a cat meowed.
