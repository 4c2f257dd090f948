# Sumire 0 — Tea for the Lost. Sumire is late for practice again; the
# producer finds her at a crossroads, having walked an old lady home with her
# shopping. Back at the office she makes tea, and asks a quiet question.

cast hanada  花田さん | Mrs. Hanada

> bg office_day.png  stage mio_worried rin_normal  bgm daily
full
  ja 午後の練習。
     約束の時間を、三十分すぎても、
     すみれが来ない。
  en Afternoon practice.
     Thirty minutes past the time,
     and still no Sumire.

mio
  ja 電話にも、出ないわ。
     @name1さん、すみれさんを
     探しに行ってもらえますか。
  en She isn't answering her phone.
     Producer @name1, would you mind
     going to look for Sumire?

rin laugh
  ja どうせまた、迷子やろ。
     すみれ姉、角ひとつで迷うからな。
  en She's lost again, bet you anything.
     Sumi can get lost turning one corner.

> bg street_day.png  stage  bgm calm
full
  ja 商店街の、はずれ。
     古いお茶屋さんのある、四つ角。
  en The far end of the shopping street.
     The crossroads by the old tea shop.

> stage sumire_think
-
  ja すみれは、道の案内板の前で、
     目を細めて立っていた。
     顔を、看板に近づけたり、遠ざけたり。
  en Sumire is standing in front of a street map,
     squinting at it,
     leaning in close, then back again.

sumire surprised
  ja あら……プロデューサー様。
     まあ、どうしてこちらに？
  en Oh... Producer.
     My, what brings you here?

sumire worried
  ja ……あらあら。もう、こんな時間。
     わたくし、また、迷ってしまいましたの。
  en ...Oh dear. Look at the time.
     I've gone and got lost again.
  * +0 練習、もう始まってるよ | Practice has already started.
  * +3 何か、あったの？ | Did something happen?
  * +1 みんな、心配してたよ | Everyone was worried.

[1]
sumire worried
  ja ……申しわけございません。
     すぐに、参りますわ。
  en ...I'm terribly sorry.
     I'll come at once.

sumire normal
  ja ……ただ、その前に、
     ひとつ、言いわけをさせてくださいな。
  en ...Only, before I do,
     may I offer one small excuse?

[2]
sumire smile
  ja ……ふふ。
     お叱りではなく、そう聞いてくださるのね。
  en ...Hehe.
     You ask that, instead of scolding me.

[3]
sumire worried
  ja まあ……。
     みなさんに、ご心配を……。
  en Oh my...
     I've worried everyone...

[join]
sumire normal
  ja 八百屋さんの前で、おばあさまが
     重たい袋を、いくつもかかえていらして。
     おうちまで、お持ちしましたの。
  en In front of the greengrocer's, an elderly lady
     was struggling with several heavy bags.
     So I carried them home for her.

sumire smile
  ja 花田さんとおっしゃる方で、
     お庭のお花のお話を、たくさん。
     帰りに、これをくださいましたわ。
  en Her name is Mrs. Hanada, and she told me
     all about the flowers in her garden.
     She gave me this as I left.

> extra pressed_flower.png
-
  ja すみれの手のひらに、
     押し花のしおりが一枚。
     うすむらさきの、すみれの花だった。
  en In Sumire's palm lies
     a pressed-flower bookmark —
     a pale purple violet.

> extra delete
sumire laugh
  ja それで、帰り道が……
     ふふ、さっぱり分からなくなって。
     三回目ですわね、今週。
  en And then the way back...
     hehe, I hadn't the faintest idea.
     That makes three times this week.

sumire smile
  ja 帰り道、ゆっくり歩いても
     よろしいかしら。
     わたくし、歩くのが遅いものですから。
  en Would you mind if we walk back slowly?
     I'm rather a slow walker.
  * +0 近道しよう | Let's take a shortcut.
  * +1 急がないと、澪に怒られるよ | Mio will tell us off.
  * +3 ゆっくり行こう | Let's take it slow.

[1]
sumire worried
  ja 近道……。
     わたくしが近道をすると、
     たいてい、遠回りになりますのよ。
  en A shortcut...
     Whenever I take a shortcut,
     it usually turns into the long way round.

[2]
sumire laugh
  ja まあ、たいへん。
     澪さんのお説教は、長いんですのよ。
  en Oh dear, how dreadful.
     Mio's lectures are terribly long.

[3]
sumire happy
  ja ……ありがとう存じます。
     急がなくていいと言われると、
     なんだか、ほっといたしますわ。
  en ...Thank you.
     Being told there's no need to hurry —
     it's such a relief.

[join]

> bg office_day.png  stage sumire_smile  bgm daily
full
  ja 事務所に戻ると、すみれは
     まっさきに、お湯をわかしはじめた。
  en Back at the office,
     the first thing Sumire does
     is put the kettle on.

sumire
  ja 遅れたおわびに、
     お茶をお入れしますわね。
     藤ヶ丘の、実家のお茶ですの。
  en To make up for being late,
     let me make everyone tea.
     It's from my family's tea house in Fujigaoka.

> extra teacup.png
-
  ja ゆっくり、ゆっくり。
     湯のみを温めて、お湯を冷まして、
     葉が開くのを、じっと待つ。
  en Slowly, slowly.
     She warms the cups, lets the water cool,
     and waits, very still, for the leaves to open.

> extra delete  stage rin_laugh sumire_smile
rin
  ja すみれ姉、お茶だけは
     ほんま、ていねいやな。
     ダンスも、それくらい……いや、ええわ。
  en Sumi, you're so careful
     with tea, y'know.
     If only your dancing was... never mind.

sumire
  ja うふふ。
     お茶は、急ぐと、
     すねてしまいますのよ。
  en Hehe.
     Tea sulks
     if you rush it.

> stage sumire_normal
-
  ja みんなが練習に戻ったあと。
     すみれが、湯のみを片づけながら
     ぽつりと言った。
  en After the others go back to practice,
     Sumire speaks quietly
     as she clears away the cups.

sumire think
  ja ……プロデューサー様。
     ひとつ、うかがってもよろしくて？
  en ...Producer.
     May I ask you something?

sumire
  ja わたくしのことを、はじめて見たとき……
     どんなふうに、お思いになりました？
  en When you first saw me...
     what did you think?
  * +1 きれいな人だと思った | I thought, "How pretty."
  * +0 背が高いな、と思った | I thought, "She's tall."
  * +3 お茶を、六つ持ってきた人 | The one who brought six teas.

[1]
sumire sad
  ja ……そう、ですか。
     ええ。みなさま、そうおっしゃいますわ。
  en ...I see.
     Yes. Everyone says that.

sumire smile
  ja ……ありがとうございます。
     うれしいですわ。ええ、とても。
  en ...Thank you.
     I'm glad. Truly, very glad.

[2]
sumire surprised
  ja 背……ですか？
  en Tall...?

sumire laugh
  ja うふふ。
     それは、はじめて言われましたわ。
  en Hehe.
     That's a first.

[3]
sumire surprised
  ja ……あ。
  en ...Oh.

sumire shy
  ja 覚えていて、くださったのね。
     ……新しいプロデューサー様のぶんまで、
     お入れしてよかった。
  en You remember that.
     ...I'm so glad I made one
     for the new producer, too.

[join]
sumire normal
  ja ……おかしなことを聞いて、
     ごめんなさいね。
     さあ、わたくしも練習に戻りますわ。
  en ...Forgive me
     for asking something so odd.
     Now, I'll get back to practice.

full
  ja 机の上に、
     すみれの押し花のしおりが、
     ひとつ残っていた。
  en On the desk,
     Sumire's pressed-flower bookmark
     had been left behind.
