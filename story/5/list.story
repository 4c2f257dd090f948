# Sumire's story: that people only like her face — and that her slow, careful
# kindness is her strength. "level" is her shown level; "coin" the price.
chapter 0   level 0   coin 0   open   next 1
  title 迷子のお茶会 | Tea for the Lost
  about 練習に来ないすみれを探すと、四つ角で案内板をじっと見つめていた。 | Sumire hasn't come to practice. You find her squinting at a street map.
chapter 1   level 3   coin 300   next 2
  title 表紙の写真 | The Cover Photo
  about 町の情報誌の表紙に、すみれひとり。「ピアノはいらない、笑ってくれれば」。 | The town magazine wants Sumire alone on its cover. "No piano — just smile."
chapter 2   level 6   coin 1000   next 3
  title ゆっくりのテンポ | A Slower Tempo
  about 速いダンスに、すみれだけが半拍おくれる。楽譜に、顔を近づけて―― | Sumire falls half a beat behind, then leans in close to read the music.
chapter 3   level 9   coin 2000   next 4
  title 夜のお茶会 | Tea at Night
  about 夜の事務所で、すみれがお茶を入れる。ひとり、またひとりと、みんながやってくる。 | Sumire makes tea in the office at night, and one by one, the others drop in.
chapter 4   level 12   coin 3500   next ed
  title わたくしの音 | My Own Sound
  about 輝ヶ谷ホールのロビーで、午後の音楽会。すみれは、ある決心をしていた。 | The Afternoon Concert in the Hall's lobby. Sumire has made up her mind.
chapter 21   level 15   coin 5000   next clear
  title ひと休み | A Little Rest
  about 音楽会の次の日。すみれの眼鏡が、お茶の湯気でくもる。 | The day after the concert, Sumire's glasses mist over in the steam.
chapter 22   level 15   coin 5000   next clear
  title 小さな喫茶室 | The Little Tea Room
  about 夕暮れの川べりを、ゆっくり歩く。すみれが、窓の大きな空き家を指さした。 | A slow walk by the river at dusk. Sumire points to an empty shop with a big window.
