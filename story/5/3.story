# Sumire 3 — Tea at Night. Late at night in the office, Sumire makes tea, and
# one by one the others come to her with their worries. The producer points
# out what that means; a letter from Mrs. Hanada says the same.

cast hanada  花田さん | Mrs. Hanada

> bg office_night.png  stage sumire_smile  bgm night
full
  ja 夜の、事務所。
     すみれが、お湯をわかしていた。
  en The office at night.
     Sumire has the kettle on.

sumire
  ja あら、@name1様。
     ちょうど、お茶が入りますわ。
     ご一緒に、いかが？
  en Oh, @name2.
     The tea is just about ready.
     Will you join me?
  * +1 少しだけ | Just a little.
  * +3 いただきます。ゆっくりね | I'd love some. No rush.
  * +0 もう遅いから、帰ろう | It's late. Let's head home.

[1]
sumire smile
  ja ええ、ほんの少しだけ。
  en Yes, just a little.

[2]
sumire happy
  ja うふふ。
     お茶のことを、よくご存じですのね。
  en Hehe.
     You know just how tea likes to be treated.

[3]
sumire normal
  ja ええ、この一杯をお入れしたら。
     ……でも、たぶん、すぐには帰れませんわ。
  en Yes, once I've made this pot.
     ...Though I doubt we'll be leaving soon.

[join]

> extra teacup.png
-
  ja 湯のみが、いくつも並んでいた。
     ひとつ、ふたつ……六つ。
  en There are several cups lined up.
     One, two... six.

> extra delete
sumire laugh
  ja うふふ。
     夜になると、みなさん、
     なぜか、いらっしゃいますの。
  en Hehe.
     When night falls, everyone
     seems to drop by, for some reason.

> se door  stage momoka_sad sumire_smile
momoka
  ja すみれちゃん……。
     ……おうち、帰りたくなっちゃった。
     おじいちゃんの声、聞きたいな……。
  en Sumire...
     I'm homesick.
     I miss Grandpa's voice...

sumire
  ja まあ、ももかさん。
     こちらへ、お座りなさいな。
     あたたかいのを、どうぞ。
  en Oh, Momoka.
     Come and sit here.
     Have something warm.

-
  ja すみれは、何も言わずに、
     ももかの話を最後まで聞いた。
     ゆっくり、うなずきながら。
  en Without saying a word,
     Sumire listens to Momoka right to the end,
     nodding slowly.

> se door  stage yuzuha_worried sumire_smile
yuzuha
  ja すみれさん……腹減ったっす……。
     あと、明日のオーディション、
     ちょっと、こわいっす……。
  en Sumire... I'm starving...
     And tomorrow's audition...
     I'm kinda scared...

sumire
  ja まあまあ。
     おにぎりも、ございますわよ。
  en There, there.
     I've got rice balls, too.

> se door  stage mio_normal sumire_smile
mio
  ja ……まだ、起きていたのね。
     私も、一杯、もらえるかしら。
  en ...You're still up.
     Could I have a cup, too?

> stage rin_worried sumire_smile
rin
  ja すみれ姉……湿布、ある？
     ふくらはぎ、パンパンやねん。
  en Sumi... got any muscle plasters?
     My calves are killing me.

> stage sumire_normal
full
  ja 夜が、ふけていく。
     事務所のソファで、四人が
     いつのまにか、眠っていた。
  en The night wears on.
     Before anyone notices,
     the four of them are asleep on the office sofa.

sumire smile
  ja ……うふふ。
     みなさん、お疲れでしたのね。
  en ...Hehe.
     They were all so tired.

sumire
  ja わたくし、何もしていませんのよ。
     お茶をお入れして、
     お話を聞いていただけ。
  en I didn't do anything, you know.
     I only made tea
     and listened.
  * +1 みんな、すみれに甘えてるね | Everyone leans on you.
  * +3 みんな、すみれのところに来たね | They all came to you.
  * +0 夜ふかしは、体によくないよ | Late nights aren't good for you.

[1]
sumire surprised
  ja 甘えて……。
     ……わたくしに、ですの？
  en Lean on...
     ...On me?

[2]
sumire surprised
  ja ……あ。
  en ...Oh.

sumire think
  ja ……そういえば、そうですわね。
     ももかさんも、柚葉さんも、
     澪さんも、凛さんも。
  en ...Come to think of it, they did.
     Momoka, and Yuzuha,
     and Mio, and Rin.

[3]
sumire laugh
  ja うふふ、そうですわね。
     でも、お茶は、夜がいちばん
     おいしいんですのよ。
  en Hehe, you're right.
     But tea tastes best
     at night, you know.

[join]
sumire normal
  ja お顔ではなく……
     お茶と、話を聞くこと……。
  en Not my face...
     but tea, and listening...

> se door
-
  ja そのとき、郵便受けがことりと鳴った。
     夜の配達で、一通の手紙が届いていた。
  en Just then, the letterbox clatters.
     A letter has come in the late post.

> extra letter.png
sumire surprised
  ja まあ。わたくし宛て……。
     ……花田さん。
     あの日、お荷物をお持ちした方ですわ。
  en Oh my. It's for me...
     ...Mrs. Hanada.
     The lady whose shopping I carried that day.

> bgm warm
hanada
  ja 「すみれさん、先日はありがとう。
     あなたは、私の歩く速さに合わせて、
     ゆっくり歩いてくれましたね。」
  en "Dear Sumire, thank you for the other day.
     You slowed down to walk at my pace,
     all the way home."

hanada
  ja 「急がなくていいのよ、と言われたのは、
     何年ぶりでしょう。
     あなたのやさしさに、救われました。」
  en "I can't remember the last time someone told me
     there was no need to hurry.
     Your kindness meant the world to me."

hanada
  ja 「おはなしの声も、
     とても、きれいでした。
     今度、あなたのピアノを聞きに行きます。」
  en "Your voice as we talked
     was lovely, too.
     I'll come and hear you play the piano soon."

> extra delete  stage sumire_teary
sumire
  ja ……お顔のことは、ひとことも。
     書いて、ありませんわ。
  en ...Not one word about my face.
     Not a single one.

-
  ja すみれの目から、ひとつぶ、
     涙が、手紙の上に落ちた。
  en A single tear falls
     from Sumire's eye onto the letter.
  * +0 よかったね | That's wonderful.
  * +1 ハンカチ、どうぞ | Here, a handkerchief.
  * +3 （眠っている四人を、見る） | (Glance at the four asleep.)

[1]
sumire teary
  ja ……ええ。
     ……ええ、ほんとうに。
  en ...Yes.
     ...Yes, truly.

[2]
sumire teary
  ja ……ありがとう存じます。
     ……あら、手紙がにじんでしまいましたわ。
  en ...Thank you.
     ...Oh dear, I've smudged the ink.

[3]
-
  ja すみれも、つられて、
     ソファで眠る四人を見た。
     四人とも、安心しきった顔で眠っていた。
  en Sumire follows your gaze
     to the four asleep on the sofa.
     All four are sleeping with perfectly peaceful faces.

sumire teary
  ja ……わたくしの、やさしさ……。
     ……もしかしたら、それが、
     わたくしに、できることなのかしら。
  en ...My kindness...
     ...Perhaps that is
     what I have to give.

[join]
sumire smile
  ja いつか、こんなふうに……
     疲れた人が、ほっと休めるお部屋を、
     作れたら、素敵ですわね。
  en Someday, I'd love to make
     a room like this...
     where tired people can rest a while.

full
  ja 事務所の窓の外で、
     月が、ゆっくりと傾いていった。
  en Outside the office window,
     the moon slowly sank lower.
