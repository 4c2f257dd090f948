# Rin 3 — The Ponytail Comes Loose. A bad landing a week before the
# festival: Rin has to sit out and watch the others dance her routine — and
# sees the bakery's customers clapping along. She tells the producer why she
# really left Minamo.

> bg practice_room.png  stage rin_determined  bgm dance
full
  ja 川まつりまで、あと一週間。
  en One week until the river festival.

rin
  ja よっしゃ、最後の決めポーズ、
     もう一回！ ファイブ、シックス――
  en Right, the final pose,
     one more time! Five, six—

> shake  se steps  bgm stop
-
  ja ジャンプの着地で、凛の右足が
     くきっと、横に折れた。
  en As she lands the jump,
     Rin's right ankle rolls sideways.

> stage rin_sad
rin
  ja ……った……！
  en ...Ow—!

-
  ja ミントのシュシュが床に落ちて、
     ポニーテールが、ばさりとほどけた。
  en Her mint scrunchie drops to the floor,
     and her ponytail comes loose.

> stage rin_worried mio_surprised
mio
  ja 凛！ 動かないで！
     @name1さん、冷やすものを！
  en Rin! Don't move!
     Producer @name1, something cold!

> bg office_day.png  stage rin_sad  bgm sad
full
  ja 病院の帰り。
     事務所のソファ。
  en Back from the clinic.
     The office sofa.

rin
  ja ねんざ、やて。
     一週間は、踊ったらあかんて。
  en A sprain, they said.
     No dancing for a week.

rin teary
  ja 一週間て……
     川まつり、その日やん……。
  en A week...
     That's the day of the festival...

rin angry
  ja なんでやねん。
     ……なんで今やねん。
     うち、ほんま、あほや。
  en Why now?
     ...Why now, of all times?
     I'm such an idiot.
  * +3 今は、泣いてもいいよ | It's okay to cry now.
  * +1 一週間なら、間に合うかも | A week might be just enough.
  * +0 無理したからだよ | You pushed too hard.

[1]
rin teary
  ja ……泣かへん。
     泣かへん、けど……。
  en ...I'm not crying.
     I'm not, but...

-
  ja 凛は、ソファのクッションに
     顔をうずめた。
     肩が、小さくふるえていた。
  en Rin buries her face
     in a sofa cushion.
     Her shoulders are shaking, just a little.

[2]
rin worried
  ja ……ぎりぎりやな。
     せやけど、練習はでけへん。
  en ...It'll be close.
     But I can't practise.

[3]
rin sad
  ja ……せやな。
     言われんでも、分かってる。
  en ...Yeah.
     I know. You don't have to say it.

[join]
> bg practice_room.png  stage momoka_determined mio_normal yuzuha_determined  bgm daily
full
  ja 次の日から、凛は練習室の
     すみのいすに座って、
     四人の練習を見ることになった。
  en From the next day,
     Rin sits on a chair in the corner
     and watches the other four practise.

-
  ja 踊っているのは、凛が作った振り。
     二回転ではなく、元の、
     みんなが踊れる振りだった。
  en They're dancing her routine —
     not the one with double spins,
     but the original one everyone can do.

> stage rin_normal
rin
  ja もも、そこ、腕もっと上や。
     ……うん、ええやん。
  en Momo, arms higher there.
     ...Yeah, that's good.

> bg street_day.png  stage momoka_happy mio_smile sumire_happy  bgm bright  se applause
full
  ja 金曜日。
     商店街の店先で、公開練習。
  en Friday.
     An open rehearsal in front of the shops.

-
  ja 買い物帰りの人たちが、
     足を止めて見ていた。
     サビの手の動きのところで――
  en People on their way home from shopping
     stop to watch.
     And when the chorus hand moves come—

-
  ja パン屋さんのお客さんが、
     八百屋さんのおじさんが、
     小さな男の子が、一緒に手をふりはじめた。
  en a customer from the bakery,
     the man from the greengrocer's,
     a little boy — all start waving along.

> stage rin_surprised
rin
  ja ……うそや。
     お客さんが、踊ってる。
  en ...No way.
     The audience is dancing.

rin
  ja うちの振り、
     見てる人が、一緒に踊ってる……。
  en My moves...
     The people watching are dancing them too...

> bg rooftop_night.png  stage rin_normal  bgm night
full
  ja その夜。
     屋上で。
  en That night,
     on the roof.

> extra cat.png
rin smile
  ja 親分、聞いてや。
     今日な、お客さんが踊ってん。
  en Listen, Boss Cat.
     Today, the audience danced.

> extra delete
rin normal
  ja @name1さん。
     うちな、なんでミナモを抜けたか、
     やっと、言える気がする。
  en @name2.
     I think I can finally say
     why I left Minamo.

rin
  ja ミナモは、勝つためのチームやった。
     難しい技を、正確に、速く。
     審査員に、点数をつけてもらうダンス。
  en Minamo was a team built to win.
     Hard moves — precise, fast.
     Dancing to be scored by judges.

rin worried
  ja それはそれで、好きやってん。
     せやけど、うちがほんまに作りたかったんは、
     ちゃうダンスやった。
  en I did love that, in its way.
     But the dance I really wanted to make
     was a different kind.

rin smile
  ja 客席ぜんぶが、一緒に踊れるダンス。
     ……今日、商店街で見たやつや。
  en A dance the whole audience can do together.
     ...Like the one I saw on the street today.

rin sad
  ja それを沙希に言うたら、
     チームを否定するみたいで。
     言われへんかった。せやから、逃げた。
  en If I'd told Saki that,
     it would've sounded like I was rejecting the team.
     So I couldn't say it. So I ran.
  * +1 ちゃんと、理由があったんだね | So you did have a reason.
  * +0 言わないと、伝わらないよ | She won't know unless you say.
  * +3 その話、沙希さんに聞かせたい？ | Do you want Saki to hear it?

[1]
rin normal
  ja ……うん。
     今なら、そう思える。
  en ...Yeah.
     Now I can see that.

[2]
rin sad
  ja ……せやな。
     分かってる。
  en ...Yeah.
     I know.

[3]
rin surprised
  ja ……聞かせたい？
  en ...Do I want her to?

rin teary
  ja ……うん。
     聞いてほしい。
     沙希にだけは、ほんまは、ずっと。
  en ...Yeah.
     I want her to hear it.
     Saki, of all people. I always have.

[join]
rin determined
  ja 足、間に合わせる。
     川まつりで、見せたる。
     うちの作りたかったダンス。
  en I'll get this ankle better in time.
     At the river festival, I'll show them.
     The dance I always wanted to make.

rin
  ja ……なあ、@name1さん。
     当日、客席で一緒に踊ってくれる？
  en ...Hey, @name2.
     On the day, will you dance along
     in the audience?
  * +3 いちばん前で、いちばん大きく | Front row, biggest moves.
  * +1 うまく踊れるかな | I'm not much of a dancer.
  * +0 見てるだけにしておくよ | I'll just watch.

[1]
rin laugh
  ja よっしゃ！
     ほな、今から特訓や！
  en Let's go!
     Then training starts right now!

[2]
rin laugh
  ja うまいへたちゃうねん。
     それが、うちのダンスや。
  en It's not about good or bad.
     That's the whole point of my dance.

[3]
rin normal
  ja なんや、つまらんなあ。
     ……ま、当日、気ぃ変わるで。たぶん。
  en Aw, boring.
     ...Eh, you'll change your mind on the day. Probably.

[join]
full
  ja 屋上のすみで、
     ほどけたままのシュシュが、
     月の光を受けていた。
  en In a corner of the roof,
     the loose scrunchie
     lay in the moonlight.
