# Sunny Palette 1 — Flyers in Five Colours. One Saturday, each of the five
# brings in an audience her own way, all over town. By evening the ticket
# board is filling up — and then the forecast for festival day arrives.

cast hanada  花田さん | Mrs. Hanada

> bg office_day.png  bgm daily
full
  ja 土曜日の朝。
     チラシは、五色刷り。
  en Saturday morning.
     The flyers are printed in five colours.

> extra flyer.png  stage mio_surprised
mio
  ja ……コピー機が、
     一度も、止まらなかったわ。
     千枚、一度も。
  en ...The copier
     didn't jam once.
     A thousand copies, and not once.

> extra delete  stage mio_laugh
mio
  ja ふふっ……あはは。
     今日は、いい日になりそう。
  en Hm... ahaha.
     I have a feeling today's going to be good.

> bg station.png  stage rin_determined  bgm dance  se train
full
  ja 午前十時。輝ヶ谷駅前。
  en Ten in the morning. Outside Glintvale Station.

rin
  ja 電車待ちのみなさーん！
     三十秒だけ、ちょうだい！
     右、右、左で、手はこう！
  en Everyone waiting for the train!
     Gimme thirty seconds!
     Right, right, left, and hands like this!

-
  ja 駅のホームで、高校生たちが
     笑いながら、凛のまねをして踊りだした。
  en On the platform, a bunch of high-schoolers
     start copying Rin's moves, laughing.

> bg street_day.png  stage yuzuha_determined  bgm bright
full
  ja 正午。商店街。
  en Noon. The shopping street.

yuzuha
  ja 夏祭りの夜！
     輝ヶ谷ホールで！
     ひだまりパレット、ライブやるっすーー！！
  en Summer festival night!
     At Glintvale Hall!
     Sunny Palette's playing a liiive!!

-
  ja 八百屋さんも、魚屋さんも、本屋さんも、
     店の奥から顔を出した。
  en The greengrocer, the fishmonger, the bookseller —
     they all poke their heads out of their shops.

> bg town_dusk.png  stage momoka_wave  bgm daily
full
  ja 日がかたむくころ。町じゅう。
  en Late afternoon. All over town.

momoka
  ja こんにちはー！
     夏祭り、来てね！
     あっ、わんちゃんも、こんにちは！
  en Hellooo!
     Come to the summer festival!
     Oh, hello to you too, doggy!

-
  ja 桃花は、会う人会う人に、手をふった。
     バスの運転手さんも、
     自動販売機にまで、手をふった。
  en Momoka waves at everyone she meets.
     At the bus driver.
     Even at a vending machine.

> bg office.png  stage momoka_worried mio_normal rin_normal  bgm calm
full
  ja 夕方。
     事務所に、四人が戻ってきた。
  en Evening.
     Four of them are back at the office.

mio worried
  ja ……すみれさんが、戻らないわ。
     お年寄りの集会所に行ったきり。
  en ...Sumire isn't back.
     She went to the seniors' club and hasn't returned.

rin laugh
  ja また迷子か……って、
     ちゃうな。電話や。
  en Lost again, I bet... oh,
     no. Phone call.

> se phone  stage sumire_happy
sumire
  ja もしもし。
     遅くなって、ごめんなさいね。
     集会所に、ピアノがありましたの。
  en Hello?
     I'm so sorry I'm late.
     There was a piano at the seniors' club.

sumire
  ja 一曲だけ、のつもりが、
     みなさま、次々にリクエストを……。
     それで、二十人、来てくださるそうですわ。
  en I meant to play just one piece,
     but they kept asking for more...
     And now twenty of them say they'll come.

hanada
  ja すみれさんのピアノなら、
     みんなで聞きに行くわよ。
  en We'll all go and hear
     Sumire play, won't we?

> extra ticket_board.png  stage momoka_happy mio_smile yuzuha_happy
-
  ja 壁に貼った、三百のまるの表。
     今日売れたぶんを、ももかが
     五色のペンでぬりつぶしていく。
  en On the wall hangs a chart of three hundred circles.
     Momoka fills in today's sales
     with pens in five colours.

momoka
  ja ……百八十！
     百八十人だよ、みんな！
  en ...One hundred and eighty!
     A hundred and eighty people, everyone!

yuzuha
  ja やったっすーー！！
  en WE DID IIIT!!

> extra delete  se chime
-
  ja そのとき、テレビから、
     天気予報の音楽が流れた。
  en Just then, the weather forecast's jingle
     comes on the TV.

> stage momoka_surprised mio_worried rin_surprised  bgm tension
-
  ja 夏祭りの日の予報は、
     大雨、だった。
  en The forecast for festival day:
     heavy rain.

rin
  ja ……うそやろ。
     雨の日に、ホールまで来てくれる人、
     おるかな。
  en ...You're kidding.
     Will anyone come all the way to the hall
     in the pouring rain?

mio
  ja 雨が降ったら、お年寄りは……。
  en If it rains, the older folks...

momoka worried
  ja ……@name1さん。
     どうしよう。
  en ...@name2.
     What do we do?
  * +0 雨がやむのを祈ろう | Let's hope it stops.
  * +1 雨でも来られる工夫をしよう | Make it easy to come in rain.
  * +0 予報は、はずれるよ | Forecasts are often wrong.

[1]
momoka worried
  ja う、うん……。
     てるてるぼうず、作る……。
  en Y-yeah...
     I'll make a sunshine doll...

mio normal
  ja ……祈るだけでは、足りないわ。
     雨の日のことも、考えておきましょう。
  en ...Hoping won't be enough.
     Let's plan for the rain as well.

[2]
> stage momoka_surprised mio_think rin_think
mio
  ja 雨でも、来られる工夫……。
     ……商店街から、ホールまで、
     傘を持って、お迎えに行くのは？
  en Making it easy in the rain...
     ...What if we walked people
     from the shopping street to the hall, with umbrellas?

rin
  ja パン屋さんの軒下で、
     待ち合わせできるようにしたら、ええな。
  en We could have everyone meet
     under the bakery's awning.

[3]
rin normal
  ja ……せやな。
     はずれるかもしれん。
     せやけど、はずれへんかったときの
     準備も、いるな。
  en ...Yeah.
     It might be wrong.
     But we'd better be ready in case it isn't.

[join]
> stage momoka_determined mio_determined rin_determined
momoka
  ja ……よーし！
     雨でも、晴れでも、
     ぜったい、満員にする！
  en ...Okay!
     Rain or shine,
     we're filling that hall!

all
  ja 五人そろえば、
     どんな日だって晴れ！
  en With all five of us,
     every day is a sunny day!

full
  ja 窓の外は、もう、
     ぽつぽつと、雨が降りはじめていた。
  en Outside the window,
     the first drops of rain
     had already begun to fall.
