# Rin 2 — Messages Not Sent. Team Minamo is coming to Glintvale's river
# festival as guest dancers, on the same stage as the Palette. Rin makes the
# routine harder and harder to prove something, clashes with Mio, and admits
# what she is afraid they will think.

cast saki  沙希 | Saki

> bg rooftop_night.png  stage rin_normal  bgm night
full
  ja 夜。
     パン屋さんの屋上。
  en Night.
     The bakery roof.

-
  ja 凛が、スマートフォンの画面を見つめていた。
     何か打っては、消して。
     また打っては、消して。
  en Rin is staring at her phone.
     She types something, deletes it.
     Types again, deletes it again.

> extra phone_message.png
rin surprised
  ja うわっ……！
     み、見んといて！
  en Gah...!
     D-don't look!

> extra delete
rin worried
  ja ……沙希にな。
     ミナモのキャプテンに、
     返事、書こうとしててん。
  en ...It's Saki.
     Minamo's captain.
     I'm trying to write her back.

rin
  ja 来月の、輝ヶ谷の川まつり。
     ダンスのステージに、ミナモが
     ゲストで来るんやて。
  en Next month's river festival in Glintvale.
     Minamo's coming to dance
     as the guest act.

rin sad
  ja うちらと、同じステージ。
     ……あいつらの前で、
     うち、踊らなあかんねん。
  en Same stage as us.
     ...I've gotta dance
     right in front of them.
  * +3 沙希さん、何て書いてきたの？ | What did Saki write?
  * +1 会えるの、うれしくない？ | Aren't you glad to see them?
  * +0 すごいチームと共演だね | With the champions!

[1]
rin normal
  ja 「川まつりで会えるね」。
     ……それだけ。
     それだけやから、よけいに分からへん。
  en "See you at the river festival."
     ...That's it.
     Which makes it even harder to read.

[2]
rin worried
  ja ……うれしい、はずやねんけどな。
     なんでやろ。
     胃が、きゅってなる。
  en ...I should be glad.
     So why does my stomach
     tie itself in knots?

[3]
rin angry
  ja せやから、困ってんねん。
     チャンピオンの横で、
     へたなダンスなんか見せられへん。
  en That's exactly the problem.
     I can't show some sloppy dance
     right next to the champions.

[join]
rin determined
  ja ……決めた。
     振り、作りなおす。
     ミナモにも負けへんやつ。
  en ...Decided.
     I'm redoing the routine.
     Something even Minamo can't beat.

> bg practice_room.png  stage rin_determined mio_worried  bgm tension
full
  ja それから、三日。
  en Three days later.

rin
  ja ほな、もう一回！
     ここで二回転、ジャンプして、
     着地で、ぴたっと止まる！
  en Again!
     Two spins here, jump,
     and freeze on the landing!

> stage momoka_teary mio_worried yuzuha_worried
momoka
  ja りんりん、二回転、むりだよ～……。
  en Rinny, I can't do two spins...

yuzuha
  ja 歌いながらジャンプは、
     さすがに息が続かないっす……。
  en Jumping while singing —
     I seriously can't keep my breath...

> stage rin_angry mio_normal
mio
  ja 凛。この振りでは、みんなが
     ついていけないわ。
     練習計画を、見なおしましょう。
  en Rin, the others can't keep up
     with this routine.
     Let's revise the practice plan.

rin
  ja あかん！
     これくらいできな、
     ミナモの前で恥かくだけや！
  en No way!
     If we can't do this much,
     we'll just embarrass ourselves in front of Minamo!

mio angry
  ja 誰のためのダンスなの？
     お客さん？ それとも、ミナモ？
  en Who is this dance for?
     The audience? Or Minamo?

-
  ja 練習室が、しんと静まりかえった。
  en The practice room goes silent.
  * +0 凛の振りでいこう | Let's go with Rin's routine.
  * +3 少し、外の空気を吸おうか | Let's get some fresh air.
  * +1 間をとって、一回転にしたら？ | Meet halfway — one spin?

[1]
rin surprised
  ja ……え。
  en ...Huh.

rin worried
  ja ……いや。
     みんなの顔見たら、分かるわ。
     ……これは、あかん。
  en ...No.
     One look at their faces and I know.
     ...This isn't working.

[2]
rin worried
  ja ……せやな。
     ちょっと、頭冷やしてくる。
  en ...Yeah.
     I'm gonna go cool my head.

[3]
mio normal
  ja ……そうね。
     それなら、できるかもしれない。
  en ...Perhaps.
     That might be doable.

rin worried
  ja ……ちゃうねん。
     回転の数の話とちゃうねん。
  en ...That's not it.
     It's not about how many spins.

[join]
> bg street_day.png  stage rin_sad  bgm calm
-
  ja 公民館の裏の、自動販売機の前。
     凛は、ミントソーダのボタンを押さずに
     ずっと立っていた。
  en Outside the back of the community centre,
     Rin stands in front of the vending machine,
     not pressing the button for mint soda.

rin
  ja ……みおの言うとおりや。
     うち、お客さんのこと、
     ぜんぜん考えてへんかった。
  en ...Mio's right.
     I wasn't thinking about the audience
     at all.

rin worried
  ja ミナモのみんなに、思われたないねん。
     「凛は逃げて、こんな小さい町で
     へらへらしとる」って。
  en I don't want Minamo to think
     "Rin ran away, and now she's goofing off
     in some tiny town."

rin teary
  ja ……うち、逃げてきたんかな。
     ほんまは。
  en ...Did I run away?
     Really?
  * +3 逃げた人は、あんな顔で踊らない | You don't dance like a quitter.
  * +1 そんなことないよ | No, you didn't.
  * +0 そう思われても、仕方ないかもね | They might think so, yeah.

[1]
rin surprised
  ja あんな顔……？
  en How do I dance, then...?

rin shy
  ja ……屋上で、猫の前で踊ってたときの
     うちのこと？
     ……見とったんか、そんなとこまで。
  en ...You mean on the roof,
     dancing in front of the cat?
     ...You were watching that closely, huh.

[2]
rin normal
  ja ……ありがと。
     でも、うちがそう思ってまうねん。
  en ...Thanks.
     But I'm the one who keeps thinking it.

[3]
rin sad
  ja ……せやろな。
     うちでも、そう思うわ。
  en ...Yeah, probably.
     I'd think so too.

rin normal
  ja ……せやけど、それで
     ダンスまで変えてしもたら、
     ほんまに、逃げたんと同じやな。
  en ...But if I change my dance
     because of that,
     it really would be the same as running.

[join]
rin determined
  ja ……戻って、みおに謝る。
     振りも、元に戻す。
     みんなが、楽しく踊れるやつに。
  en ...I'm going back to apologise to Mio.
     And I'm putting the routine back.
     To one everyone can enjoy dancing.

rin
  ja なあ、@name1さん。
     ……ミナモの前で、ちゃんと
     踊れるかな、うち。
  en Hey, @name2.
     ...D'you think I can dance properly
     in front of Minamo?
  * +1 練習すれば大丈夫 | With practice, you'll be fine.
  * +3 みんなと一緒なら | With everyone beside you, yes.
  * +0 ミナモに勝てるといいね | I hope you beat them.

[1]
rin smile
  ja せやな。
     練習なら、まかしとき。
  en Yeah.
     Practice, I can do.

[2]
rin smile
  ja ……せやな。
     うち、もうひとりとちゃうもんな。
  en ...Yeah.
     I'm not on my own any more, am I?

[3]
rin normal
  ja 勝ち負け、ちゃうねん。
     ……ちゃうって、今、やっと分かった。
  en It's not about winning or losing.
     ...I only just figured that out.

[join]
> bg practice_room.png  stage rin_shy mio_smile
rin
  ja ……みお。
     さっきは、ごめん。
  en ...Mio.
     Sorry about before.

mio
  ja 私こそ、言い方がきつかったわ。
     ……さあ、振り、もう一度
     教えてくれる？
  en I was too sharp myself.
     ...Now, would you teach us
     the routine again?

full
  ja その夜、凛は沙希に、
     たった一行だけ返事を送った。
     「川まつりで、待ってる」
  en That night, Rin finally sent Saki
     a single line:
     "I'll be waiting at the river festival."
