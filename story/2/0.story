# Mio 0 — The Leader's Notebook. Seven in the morning: Mio has planned every
# day until summer, for everyone but herself. She is testing the new
# producer, and the copier is testing her.

> bg office_day.png  bgm morning  se door
full
  ja 朝、七時。
     事務所のドアを開けると、
     もう明かりがついていた。
  en Seven in the morning.
     When you open the office door,
     the lights are already on.

> stage mio_normal
mio
  ja おはようございます、プロデューサーさん。
     ずいぶん早いんですね。
  en Good morning, Producer.
     You're here early.

-
  ja 澪は机に向かって、ノートを広げていた。
     そばには、湯気の立つ紅茶がひとつ。
  en Mio is at the desk with a notebook open.
     Beside her sits a single cup of black tea,
     still steaming.

mio smile
  ja ちょうど、お見せしたいものがあったんです。
     夏祭りまでの、練習計画です。
  en There's something I'd like to show you.
     Our practice plan, from now until
     the summer festival.

> extra notebook.png
-
  ja 一日ずつ、細かい字でびっしりと
     予定が書きこまれている。
     五人の名前が、色分けされていた。
  en Every single day is filled in,
     in small, careful handwriting.
     Each of the five has her own colour.

mio normal
  ja 発声、振り付け、体力づくり。
     商店街へのあいさつ回りと、
     チラシの配布。……いかがでしょう。
  en Vocal work, choreography, stamina.
     Visits to the shops on the street,
     and handing out flyers. ...What do you think?

-
  ja 水色の欄だけ、ほかとちがっていた。
     「コピー」「電話」「会場予約」「会計」。
     休みの日が、一日もない。
  en The sky-blue column is different from the rest.
     "Copies." "Phone calls." "Bookings." "Accounts."
     There isn't a single day off.
  * +0 このとおりにやろう | Let's follow it to the letter.
  * +1 すごく細かい計画だね | That's a very detailed plan.
  * +3 澪の休みは、どこにあるの？ | Where are your days off?

[1]
> extra delete
mio smile
  ja ありがとうございます。
     では、明日からこのとおりに。
  en Thank you.
     Then we'll start tomorrow, as written.

mio normal
  ja ……プロデューサーさんが、
     この計画をどう使うのか。
     少し、見させてくださいね。
  en ...I'd like to see how you make use of it,
     Producer.
     If you don't mind.

[2]
> extra delete
mio normal
  ja 計画は、細かいほど安心できますから。
     ……性分なんです。
  en The more detailed a plan is,
     the more at ease I feel.
     ...It's just how I am.

[3]
> extra delete
mio surprised
  ja ……え？
  en ...Pardon?

mio think
  ja 私の、休み……。
     ……考えたこと、ありませんでした。
     実家でも、そういうものでしたから。
  en My days off...
     ...I'd never thought about it.
     It was always like this back home, too.

[join]
> extra delete  stage mio_normal
mio
  ja 私の家は、青浜の港で魚屋をしているんです。
     きょうだいは四人で、私がいちばん上。
  en My family runs a fish shop
     down at the harbour in Aohama.
     There are four of us children. I'm the eldest.

mio smile
  ja 朝は四時に市場が開きます。
     誰かがしっかりしていないと、
     お店も、家も、回らないんですよ。
  en The market opens at four in the morning.
     Unless someone keeps a cool head,
     neither the shop nor the house keeps running.

mio
  ja では、コピーをとってきますね。
     みんなの分の予定表を――
  en Now, I'll go and make copies.
     A schedule for everyone—

> se beep  shake
-
  ja ピーッ、ピーッ、ピーッ。
     澪がボタンを押したとたん、
     コピー機が赤いランプを光らせた。
  en Beep. Beep. Beep.

     The moment Mio presses the button,
     the copier's red light starts flashing.

mio surprised
  ja ……。
  en ...

mio worried
  ja このコピー機、私のことが
     嫌いみたいなんです。
     なぜでしょう。
  en I think this copier dislikes me.
     I can't work out why.

> se door  stage mio_normal momoka_surprised rin_normal
momoka
  ja おはよー！
     わわっ、みおちゃん、もういる！
  en Morning!
     Whoa, Mimi's here already!

rin
  ja もも、寝ぐせついたままやで。
     ……で、そのコピー機、
     また赤く光ってるやん。
  en Momo, your hair's still in bed-head mode.
     ...And that copier's flashing red again,
     I see.

mio angry
  ja 二人とも、集合は七時半よ。
     ……五分遅刻。
  en The two of you were meant to be here
     at half past seven.
     ...You're five minutes late.

momoka laugh
  ja ご、ごめーん！
  en S-sorry!

mio normal
  ja 発声から始めましょう。
     私はこれを直してから行くわ。
  en Start with vocal warm-ups.
     I'll join you once I've fixed this.

> stage mio_worried
-
  ja 二人が奥へ行ったあとも、
     澪はひとりで、コピー機と
     にらめっこを続けていた。
  en Even after the other two head inside,
     Mio stays where she is,
     locked in a staring contest with the copier.

mio
  ja ……大丈夫です。
     これくらい、私ひとりで直せますから。
  en ...It's fine.
     I can fix something like this on my own.
  * +1 コピー機、叩いてみる？ | Try giving it a whack?
  * +0 リーダーなんだし、がんばって | You're the leader. Go on.
  * +3 二人でやれば早いよ | It'll be quicker with two of us.

[1]
mio surprised
  ja 叩く……ですか？
  en Give it a... whack?

mio normal
  ja ……。えい。
  en ...Very well. Hah.

> se beep
mio worried
  ja ……赤いランプが、増えました。
  en ...Now there are more red lights.

[2]
mio determined
  ja ……はい。
     リーダーですから。
  en ...Yes.
     I'm the leader, after all.

> se beep
mio worried
  ja ……赤いランプが、増えました。
  en ...Now there are more red lights.

[3]
mio surprised
  ja 二人で……。
  en The two of us...?

mio normal
  ja ……では、紙の補充をお願いできますか。
     私はふたを押さえていますから。
  en ...Then would you refill the paper?
     I'll hold the lid down.

[join]
> se chime  stage mio_surprised
-
  ja 紙づまりの紙を取りのぞき、
     ふたを閉めて、もう一度。
     ――今度は、ちゃんと動いた。
  en Clear out the jammed sheet,
     close the lid, and try again.
     —This time, it works.

mio smile
  ja ……動きました。
     機械が言うことを聞くところ、
     はじめて見たかもしれません。
  en ...It's working.
     That may be the first time I've ever seen
     a machine do as it's told.

> bg office.png  stage mio_normal  bgm calm
full
  ja その日の夕方。
     練習が終わって、
     みんなが帰ったあと。
  en That evening,
     after practice,
     once everyone else has gone home.

mio
  ja プロデューサーさん。
     今日は、ありがとうございました。
  en Producer.
     Thank you for today.

mio think
  ja 正直に言うと、私はまだ、
     あなたが本気なのかどうか、
     分かりません。
  en To be honest,
     I still can't tell
     whether you're serious about all this.

mio smile
  ja でも……コピー機が直ったのは、
     助かりました。ふふっ。
  en But... having the copier fixed
     was a great help. Hm.

mio normal
  ja 明日も、七時に来られますか？
  en Will you be here at seven again tomorrow?
  * +1 七時はちょっとつらいな | Seven's a bit early for me.
  * +3 来るよ。紅茶、二人分ね | I'll be here. Tea for two?
  * +0 もっと遅くていいんじゃない？ | Couldn't we start later?

[1]
mio normal
  ja そうですか。
     では、来られる時間に来てください。
     私は、七時にいますから。
  en I see.
     Then come whenever you can.
     I'll be here at seven.

[2]
mio surprised
  ja 二人分……。
  en Tea for two...

mio smile
  ja ……ふふっ。分かりました。
     では、カップをもうひとつ、
     用意しておきますね。
  en ...Hm. Very well.
     I'll set out
     a second cup, then.

[3]
mio think
  ja ……なるほど。
     そういう考え方も、あるのかもしれません。
     でも、私は七時に来ます。
  en ...I see.
     Perhaps that's one way to look at it.
     But I'll be here at seven.

[join]
full
  ja 事務所の明かりが消えたのは、
     それから一時間もあとのことだった。
  en The office lights didn't go out
     until a full hour after that.
