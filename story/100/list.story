# Sunny Palette's story: filling the three hundred seats of Glintvale Hall
# by the summer festival, together. "level" is the group's shown level.
chapter 0   level 0   coin 0   open   next 1
  title 三百の椅子 | Three Hundred Chairs
  about からっぽの輝ヶ谷ホール。夏祭りまでに、この客席を満員にしなければ。 | The empty Glintvale Hall. By the summer festival, every seat must be filled.
chapter 1   level 5   coin 2000   next 2
  title 五色のチラシ | Flyers in Five Colours
  about 土曜日、町じゅうで五人がそれぞれのやり方でお客さんを呼ぶ。 | One Saturday, all over town, the five bring people in their own ways.
chapter 2   level 10   coin 5000   next ed
  title 前夜 | The Night Before
  about 夏祭りの前の夜。チケットは、あと九枚。雨上がりの屋上で。 | The night before the festival, nine tickets to go, up on the rain-washed roof.
chapter 21   level 15   coin 8000   next clear
  title 満員のホール | A Full House
  about 夏祭りの夜。雨上がりの輝ヶ谷ホールに、幕が上がる。 | Festival night. The curtain rises over a rain-washed Glintvale Hall.
chapter 22   level 15   coin 8000   next clear
  title パレットを持つ手 | The Hand That Holds the Palette
  about 満員のホール。アンコールの前に、五人が客席に呼びかける。 | A full house. Before the encore, the five call out to someone in the audience.
