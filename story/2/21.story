# Mio ending 21 — Tea as Usual (love below 75%). Seven in the morning, two
# cups of black tea, a politer thank-you than the producer might wish for.

> bg office_day.png  bgm morning  se door
full
  ja 夕市ライブの、次の朝。
     七時。
  en The morning after the evening market live.
     Seven o'clock.

> stage mio2_smile
mio
  ja おはようございます、@name1さん。
     紅茶、入っていますよ。
  en Good morning, Producer @name1.
     The tea's ready.

-
  ja 机の上に、カップがふたつ。
     澪の髪は、高く結んだままだった。
  en There are two cups on the desk.
     Mio's hair is still tied up high.

mio normal
  ja 昨日は、ありがとうございました。
     おかげさまで、いいライブになりました。
  en Thank you for yesterday.
     It turned out to be a good show,
     thanks to you.

mio normal
  ja 次の予定も、立ててあります。
     ……今回は、みんなの意見も
     聞いてから、決めますね。
  en I've drawn up the next schedule, too.
     ...This time, I'll decide
     after hearing what everyone thinks.
  * +1 澪も、休みの日を入れてね | Give yourself a day off.
  * +1 紅茶、おいしいね | The tea's lovely.
  * +0 いつもどおりでいいよ | Just carry on as usual.

[1]
mio smile
  ja ……ふふっ。
     水色の欄に、一日だけ、
     「休み」と書いておきました。
  en ...Hm.
     I've written "day off"
     in the sky-blue column. Just the one.

[2]
mio smile
  ja 実家から送ってもらった茶葉なんです。
     港の近くの、古いお店の。
  en The leaves came from home.
     From an old shop near the harbour.

[3]
mio normal
  ja はい。
     いつもどおり、七時に来ます。
  en Very well.
     I'll be here at seven, as usual.

[join]
mio normal
  ja 私は、これからもリーダーとして、
     みんなを支えていきます。
     @name1さんも、よろしくお願いします。
  en I'll go on supporting everyone,
     as their leader.
     I'm counting on you too, Producer @name1.

> se beep
-
  ja 澪がコピー機のボタンを押すと、
     また赤いランプがついた。
  en Mio presses the copier's button,
     and the red light comes on again.

mio laugh
  ja ……ふふっ。
     やっぱり、嫌われているみたいです。
     手伝ってもらえますか？
  en ...Hm.
     It seems it still dislikes me.
     Would you give me a hand?

full
  ja いつもの朝が、
     いつもより少しだけ、にぎやかに
     始まった。
  en Another ordinary morning began,
     just a little livelier
     than usual.
