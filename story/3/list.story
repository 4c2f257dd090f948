# Rin's story: that she left her home dance team for nothing — and that her
# old friends are proud of her. "level" is her shown level; "coin" the price.
chapter 0   level 0   coin 0   open   next 1
  title 屋上のステップ | Steps on the Rooftop
  about パン屋さんの屋上で、凛が新しい振りを作っている。観客は、猫が一匹。 | Rin is making a new routine on the bakery roof. Her only audience: a cat.
chapter 1   level 3   coin 300   next 2
  title 四つの名前の猫 | The Cat with Four Names
  about きびしい練習のあとには、ミントのアイス。帰り道、凛が前のチームの話をする。 | Tough practice, then mint ice cream. On the way home, Rin talks about her old team.
chapter 2   level 6   coin 1000   next 3
  title 送れないメッセージ | Messages Not Sent
  about 川まつりに、前のチームがやってくる。凛の振りが、どんどん難しくなっていく。 | Her old team is coming to the river festival, and Rin's routine keeps getting harder.
chapter 3   level 9   coin 2000   next 4
  title ほどけたポニーテール | The Ponytail Comes Loose
  about 本番一週間前の、ねんざ。いすに座って、四人の練習を見ることになった凛は―― | A sprain, a week before the show. Sitting out, Rin watches the others dance her routine.
chapter 4   level 12   coin 3500   next ed
  title 客席ぜんぶで踊ろう | Everyone Dance!
  about 川まつり当日。楽屋のカーテンを開けたのは、チーム・ミナモのキャプテンだった。 | The river festival. Team Minamo's captain comes through the dressing-room curtain.
chapter 21   level 15   coin 5000   next clear
  title いつものたこ焼き | Takoyaki as Usual
  about 屋台の通りで、凛がたこ焼きをおごってくれる。 | At the food stalls, Rin treats you to takoyaki.
chapter 22   level 15   coin 5000   next clear
  title 三つ編み | The Braid
  about 川まつりの次の朝。三つ編みのままの凛が、屋上で待っていた。 | The morning after, Rin is waiting on the roof, her braid still in.
