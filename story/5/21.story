# Sumire ending 21 — A Little Rest (love below 75%). Tea at the office after
# the concert: gracious thanks, and her dream saved for another day.

> bg office_day.png  stage sumire2_smile  bgm calm
full
  ja 音楽会の、次の日。
  en The day after the concert.

sumire
  ja @name1様、お茶が入りましたわ。
     少し、休憩いたしましょう？
  en The tea is ready, @name2.
     Shall we rest for a little while?

> extra teacup.png
-
  ja すみれの眼鏡が、
     湯気で、ほんのりくもった。
  en Sumire's glasses
     mist over a little in the steam.

> extra delete
sumire laugh
  ja まあ。
     眼鏡には、こういう困りごともありますのね。
  en Oh dear.
     So glasses have their little troubles too.
  * +1 拭いてあげようか | Want me to wipe them?
  * +1 お茶、おいしいね | The tea's lovely.
  * +0 やっぱり、外したら？ | Maybe take them off after all?

[1]
sumire shy
  ja うふふ、大丈夫ですわ。
     自分で、いたしますから。
  en Hehe, that's quite all right.
     I can manage.

[2]
sumire smile
  ja ありがとう存じます。
     藤ヶ丘の、新茶ですのよ。
  en Thank you.
     It's this year's first tea from Fujigaoka.

[3]
sumire normal
  ja いいえ。
     もう、外さないと決めましたの。
  en No.
     I've decided never to take them off again.

[join]
sumire
  ja 音楽会、ありがとうございました。
     あんなにたくさんの方に、
     聞いていただけるなんて。
  en Thank you for the concert.
     To think so many people
     would listen to me play.

sumire normal
  ja わたくしの夢……ですか？
     ……ふふ、それは、またいつか。
     もう少し、お茶がおいしく入るようになったら。
  en My dream...?
     ...Hehe, another time, perhaps.
     Once I can make tea a little better still.

> stage sumire2_wave
sumire
  ja さあ、練習に参りましょう。
     今日は、迷わずに行けそうですわ。
  en Now, let's go to practice.
     I believe I can find my way today.

full
  ja その日、すみれは
     一度も、道に迷わなかった。
  en That day, Sumire didn't get lost
     even once.
