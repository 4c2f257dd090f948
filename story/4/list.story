# Yuzuha's story: stage fright when the room is quiet — and that she can sing
# softly too. "level" is her shown level; "coin" the price.
chapter 0   level 0   coin 0   open   next 1
  title いちばん大きな声 | The Loudest Voice
  about 夜明けの発声練習で、川べりの鳥がいっせいに飛び立つ。そこへ、子守歌の依頼。 | Dawn warm-ups scatter every bird on the river. Then a request comes in: a lullaby.
chapter 1   level 3   coin 300   next 2
  title しーん | Silence
  about 静かな読み聞かせの部屋で、柚葉の声が出なくなる。 | In the hushed storytime room, Yuzuha's voice won't come out.
chapter 2   level 6   coin 1000   next 3
  title ピアノのそばで | By the Piano
  about すみれのピアノで、小さな声の練習。柚葉の声には、スイッチしかない。 | Soft-voice practice at Sumire's piano. Yuzuha's voice only has an on-off switch.
chapter 3   level 9   coin 2000   next 4
  title 夜の電話 | A Call in the Night
  about 汐見浦の弟が、熱で眠れない。受話器の向こうへ、子守歌を。 | Her little brother can't sleep for fever. A lullaby, down the phone line.
chapter 4   level 12   coin 3500   next ed
  title 小さく、まっすぐ | Soft and Straight
  about おはなし会の夜。しんとした部屋で、いちばん後ろからサインが出る。 | Storytime night. In the hushed room, a sign comes from the very back.
chapter 21   level 15   coin 5000   next clear
  title コーン増量 | Extra Corn
  about おはなし会のあとは、いつものラーメン屋さんで大成功記念。 | After storytime, a celebration at the usual ramen shop.
chapter 22   level 15   coin 5000   next clear
  title 汐見浦まで | All the Way to Shiomiura
  about 夕暮れの川べり。弟たちから届いたヘアピンで、柚葉が前髪を留めていた。 | By the river at dusk, Yuzuha's fringe is pinned back with a present from her brothers.
