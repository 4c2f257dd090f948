# Mio's story: that a leader must never be unsure — and that asking for help
# is part of leading. "level" is her shown level; "coin" the price.
chapter 0   level 0   coin 0   open   next 1
  title リーダーのノート | The Leader's Notebook
  about 朝七時の事務所。澪のノートには、夏までの予定がびっしり。 | Seven in the morning. Mio's notebook has every day until summer planned out.
chapter 1   level 3   coin 300   next 2
  title 二番線 | The Wrong Platform
  about はじめての遠征は、隣町でのチラシ配り。改札が、澪を通してくれない。 | The first trip out of town: flyers in the city. The ticket gate won't let Mio through.
chapter 2   level 6   coin 1000   next 3
  title 港からの電話 | A Call from the Harbour
  about 青浜の実家から電話。同じ週末に、はじめてのお仕事のミニライブ。 | A call from home in Aohama, the same weekend as the group's first paid show.
chapter 3   level 9   coin 2000   next 4
  title 四人のステージ | The Stage of Four
  about 青浜の港で、澪は何度もスマートフォンを見る。輝ヶ谷では、四人のライブ。 | At the harbour, Mio keeps checking her phone. In Glintvale, four of them take the stage.
chapter 4   level 12   coin 3500   next ed
  title ひだまりの地図 | The Sunny Map
  about 澪がずっと書いていた、五人のための曲。サビの前が、どうしてもつながらない。 | The song Mio has been writing for the five. The bridge just won't come.
chapter 21   level 15   coin 5000   next clear
  title いつもの紅茶 | Tea as Usual
  about 夕市ライブの次の朝。七時の事務所に、カップがふたつ。 | The morning after the show. Two cups of tea at seven o'clock.
chapter 22   level 15   coin 5000   next clear
  title 海のかけら | A Piece of the Sea
  about 夕暮れの川べりで、澪が小さなシーグラスを差し出す。 | By the river at sunset, Mio holds out a small piece of sea glass.
