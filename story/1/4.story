# Momoka 4 — Centre of the Spring Fair. The fair. A grumpy old man sits in
# the front row with his arms folded; Momoka thinks of her grandfather, sings
# facing her friends, gives each of them her moment, and the old man claps.

cast omori  大森さん | Mr. Omori
cast oldman  おじいさん | Old man
cast child  女の子 | Little girl

> bg fair_stage.png  bgm festival  se cheer
full
  ja 春まつり、当日。
     商店街は、朝から人でいっぱいだった。
  en The day of the Spring Fair.
     The shopping street has been packed since morning.

> bg backstage.png  stage momoka_worried
-
  ja ステージの裏。
     幕のすきまから、客席が見える。
  en Behind the stage.
     Through a gap in the curtain,
     you can see the audience.

momoka surprised
  ja うわあ……いっぱいいる……。
     百人くらい、いるかも……。
  en Wow... There are so many...
     Maybe a hundred people...

momoka worried
  ja あ……いちばん前の、おじいさん。
     腕組みして、むすっとしてる……。
  en Oh... That old man in the front row.
     Arms folded, looking all grumpy...

-
  ja 桃花は、その人から目がはなせなくなった。
  en Momoka can't take her eyes off him.

momoka
  ja ……ちょっとだけ、似てるな。
     あの冬の、おじいちゃんに。
  en ...He looks a little like him.
     Like Grandpa, that winter.

> stage momoka_worried mio_normal
mio
  ja ももか、そろそろよ。
     ……大丈夫？
  en Momoka, it's almost time.
     ...Are you all right?

momoka
  ja う、うん……。
     ねえ、@name1さん。
     出る前に、何か言って。
  en Y-yeah...
     Hey, @name2.
     Say something before I go on.
  * +0 失敗しないようにね | Try not to mess up.
  * +1 楽しんできて | Go have fun out there.
  * +3 真ん中から、みんなを見てあげて | Watch over the others.

[1]
momoka worried
  ja う……プレッシャー……。
  en Urk... No pressure, then...

mio smile
  ja 大丈夫よ。失敗したら、
     みんなでごまかしましょう。
  en It's fine. If anything goes wrong,
     we'll all cover for each other.

[2]
momoka smile
  ja うん……！
     楽しむの、得意だもん！
  en Okay...!
     Having fun is what I'm best at!

[3]
momoka normal
  ja みんなを……。
     ……うん。そうだった。
  en Watch over everyone...
     ...Yeah. That's right.

momoka determined
  ja わたし、真ん中から、
     みんなのこと、ちゃんと見てる！
  en From right in the middle,
     I'll be watching every one of them!

[join]
> stage momoka_determined
momoka
  ja よーし……いってきます！
  en Okay... Here I go!

> bg fair_stage.png  stage  bgm stop  se applause
full
  ja 司会の大森さんが、
     マイクをにぎった。
  en Mr. Omori, acting as MC,
     takes the microphone.

omori
  ja お待たせしました！
     パン屋さんの二階から生まれた、
     わが町のアイドル――
  en Thank you for waiting, everyone!
     Born right above our very own bakery,
     it's our town's own idols—

omori
  ja ひだまりパレットの、みなさんです！
  en Sunny Palette!

> stage rin_happy momoka_happy yuzuha_happy  bgm bright
momoka
  ja せーのっ！
  en One, two—!

all
  ja ひだまりパレット、
     はじまるよー！
  en Sunny Palette,
     here we go!

-
  ja 曲が始まった。
     桃花は、真ん中に立って、
     ときどき、ふり返った。
  en The song begins.
     Momoka stands in the middle,
     and every so often, she turns around.

-
  ja 二番のはじめ、
     桃花が一歩下がって、
     柚葉に手をのばす。
  en At the start of the second verse,
     Momoka steps back
     and holds out her hand to Yuzuha.

> stage yuzuha_determined
-
  ja 柚葉の高い声が、
     商店街のアーケードいっぱいに響いた。
     客席から、「おおっ」と声があがる。
  en Yuzuha's high note rings
     all the way down the arcade.
     "Ooh!" goes the crowd.

> stage rin_determined
-
  ja 間奏で、桃花が凛を指さす。
     凛が、前に飛び出した。
     くるりと回って、ぴたりと止まる。
  en In the break, Momoka points at Rin.
     Rin leaps forward —
     spins, and stops dead on the beat.

> stage mio_smile momoka_happy sumire_smile
-
  ja すみれのピアノと、澪のギター。
     ふたつの音が重なって、
     桃花は、それに声を乗せた。
  en Sumire's piano and Mio's guitar
     weave together,
     and Momoka lays her voice on top.

> stage momoka_surprised
-
  ja ふと見ると、いちばん前のおじいさんが
     ひざの上で、指でリズムをとっていた。
  en Then she notices: the old man in the front row
     is tapping out the rhythm
     on his knee.

momoka happy
  ja （……あ。）
  en (...Oh.)

-
  ja 桃花は、おじいさんに向かって
     思いきり手をふった。
  en Momoka waves at him
     with all her might.

> se applause
-
  ja おじいさんは、少しびっくりした顔をして――
     それから、くしゃっと笑って、
     大きな手で拍手をした。
  en The old man looks a little startled—
     then his face crinkles into a smile,
     and he claps his big hands.

> se cheer
full
  ja 曲が終わった。
     大きな拍手が、
     アーケードを包んだ。
  en The song ends.
     Thunderous applause
     fills the arcade.

> bg fair_stage.png  stage momoka_teary  bgm calm
oldman
  ja ……おい、真ん中の。
  en ...Hey. You, in the middle.

momoka surprised
  ja は、はいっ！？
  en Y-yes!?

oldman
  ja うるさいだけの子かと思ったが……
     あんたが笑うと、
     ほかの子も、いい顔で笑うな。
  en I took you for just a noisy kid...
     but when you smile,
     the others smile too. Good smiles.

oldman
  ja ……また、来てやる。
  en ...I'll come again.

-
  ja それだけ言うと、
     おじいさんは、のしのしと帰っていった。
  en And with that,
     he stomps off home.

> stage momoka_teary
momoka
  ja ……うっ……えぐっ……
     う、うれしい……。
  en ...Hic... sniff...
     I-I'm so happy...

child
  ja ねえねえ、おねえちゃん！
     さっきの、手、ふるやつ、
     もう一回やって！
  en Hey, hey, miss!
     Do the waving thing again!
     The one you did before!

> stage momoka_laugh
momoka
  ja ……えへへ。いいよ！
     せーの、ぶんぶーん！
  en ...Ehehe. Sure!
     Ready? Wave, wave!

-
  ja 泣きながら笑う桃花を、
     小さな女の子が、まねして笑った。
  en Momoka is crying and laughing at once,
     and the little girl laughs along,
     copying her.

> stage momoka_happy
momoka
  ja ねえ、@name1さん。
     わたし……ちゃんと、センター、
     できてたかな？
  en Hey, @name2.
     Was I... did I do okay?
     As the centre?
  * +1 最高のセンターだったよ | You were the best centre ever.
  * +3 おじいさん、笑ってたね | That old man was smiling.
  * +0 途中、ちょっと泣きそうだったね | You almost cried up there.

[1]
momoka shy
  ja えへへ……最高、なんて。
     照れちゃうよ……。
  en Ehehe... The best ever?
     You're making me blush...

[2]
momoka teary
  ja うん……うん！
     笑ってた！
     いじわるそうな顔の人も、笑ってた！
  en Yeah... Yeah!
     He was smiling!
     Even the grumpy-looking one was smiling!

[3]
momoka laugh
  ja えへへ、バレてた？
     ……今は、ほんとに泣いてるけど！
  en Ehehe, you noticed?
     ...Well, now I'm crying for real!

[join]
> bg town_dusk.png  stage momoka_smile  bgm warm
full
  ja まつりが終わって、夕暮れ。
     片づけの終わった商店街を、
     ふたりで歩いた。
  en The fair is over, and dusk is falling.
     The two of you walk down the street,
     all packed up and quiet now.

momoka
  ja ねえ、@name1さん。
     次のステージも、その次も……
     どこから見ててくれる？
  en Hey, @name2.
     The next stage, and the one after that...
     Where will you be watching from?
  * +0 次は、袖から見てるよ | From the wings, next time.
  * +3 客席の、いちばん前から | From the very front row.
  * +1 どこからでも見てるよ | Wherever I am, I'll be watching.

[1]
momoka normal
  ja そっか……。袖も、
     近くていいよね。
  en Oh... The wings.
     Those are close too, I guess.

[2]
momoka happy
  ja いちばん前……！
     じゃあ、いちばん最初に
     手、ふるね！ 約束！
  en The very front...!
     Then you'll be the first one
     I wave to! Promise!

[3]
momoka smile
  ja えへへ……。
     じゃあ、どこにいても
     見つけてみせるね！
  en Ehehe...
     Then wherever you are,
     I'll find you!

[join]
full
  ja 桃花の春まつりは、
     こうして終わった。
  en And so Momoka's Spring Fair
     came to an end.
