# Rin ending 22 — The Braid (love 75% or more). On the bakery roof, the braid
# still in, Rin tells the producer her dream out loud: a dance a whole town
# can do together.

> bg rooftop_day.png  bgm morning  se birds
full
  ja 川まつりの、次の朝。
     パン屋さんの屋上。
  en The morning after the river festival.
     The bakery roof.

> stage rin2_smile
rin
  ja あ、@name1さん。
     おはよ。……三つ編み、まだほどいてへん。
  en Oh, @name2.
     Morning. ...I haven't undone the braid yet.

> extra cat.png
rin shy
  ja 親分が、めずらしく
     うちのひざに乗ってきてな。
     動かれへんねん。
  en Boss Cat actually climbed into my lap,
     for once.
     Now I can't move.
  * +1 よかったね、親分 | Lucky you, Boss Cat.
  * +3 その髪、似合ってる | The braid suits you.
  * +0 三つ編み、ほどかないの？ | Aren't you taking it out?

[1]
> extra delete
rin laugh
  ja 猫に言うんかい！
  en You're talking to the cat!?

[2]
> extra delete
rin shy
  ja ……ほんまに？
     ……もう一回言うて。
  en ...For real?
     ...Say it again.

[3]
> extra delete
rin normal
  ja ……ほどかへん。
     ミナモの三つ編みやから。
     これからは、ずっとこれでいく。
  en ...Nope.
     It's Minamo's braid.
     I'm keeping it from now on.

[join]
> extra delete  stage rin2_normal  bgm warm
rin
  ja なあ、@name1さん。
     うちの夢、聞いてくれる？
     ……まだ、誰にも言うたことないやつ。
  en Hey, @name2.
     Will you hear my dream?
     ...I've never told anyone.

rin determined
  ja 客席ぜんぶが、一緒に踊れるダンス。
     それを、もっと大きくしたい。
  en A dance the whole audience can do together.
     I want to make it bigger.

rin smile
  ja ホールいっぱいのお客さんが。
     ……ううん、町じゅうの人が。
     みんなで、同じ振りで踊る日。
  en A hall full of people.
     ...No — a whole town.
     A day when everyone dances the same moves.

rin
  ja ミナモのみんなも、浪花野から呼んで。
     親分も……は、むりか。
     猫は、踊らへんもんな。
  en I'll bring Minamo over from Naniwano.
     And Boss Cat... nah.
     Cats don't dance.

rin shy
  ja ……それ、となりで見とってほしいねん。
     @name1さんに。
     言うたの、@name1さんが初めてやで。
  en ...I want you beside me, watching.
     You, @name2.
     You're the first person I've told.
  * +0 大きな夢だね | That's a big dream.
  * +1 楽しみにしてる | I can't wait.
  * +3 一緒に、振りを覚えるよ | I'll learn the moves with you.

[1]
rin determined
  ja せやで。
     大きすぎて、ひとりやったら
     振りつけが間に合わへんくらいや。
  en Yeah.
     So big I couldn't finish the choreography
     on my own if I tried.

[2]
rin happy
  ja よっしゃ。
     ほな、いちばん前の席、
     あけといたるわ。
  en Let's go.
     I'll save you a seat
     in the very front row.

[3]
rin laugh
  ja ほんまに？
     ……言うたな？ 約束やで。
     毎朝、屋上で特訓やからな！
  en For real?
     ...You said it, okay? That's a promise.
     Training on the roof every morning!

[join]
> stage rin2_happy
rin
  ja よっしゃ、ほな、さっそく！
     ファイブ、シックス、セブン、エイト！
  en Right then, let's get to it!
     Five, six, seven, eight!

full
  ja 朝の屋上で、
     三つ編みのポニーテールが、
     くるりと大きな円をえがいた。
  en On the rooftop in the morning light,
     a braided ponytail
     swung round in a wide circle.
