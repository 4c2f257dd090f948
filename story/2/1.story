# Mio 1 — The Wrong Platform. The group's first trip out of the valley, to
# hand out flyers in the city downriver. Mio has timed it to the minute; the
# ticket gate, the machine and the platform have other plans.

cast staff  駅員さん | Station attendant

> bg station.png  bgm daily  se train
full
  ja 日曜日の朝。
     輝ヶ谷駅。
  en Sunday morning.
     Glintvale Station.

> stage mio_determined
mio
  ja では、確認します。
     八時十二分の電車で川辺市へ。
     駅前の広場で、十時からチラシ配りです。
  en Let's go over it once more.
     We take the 8:12 to Kawabe City,
     then hand out flyers in the station square from ten.

> stage momoka_happy mio_normal yuzuha_happy
momoka
  ja 電車で遠足みたい！
     わくわくするね！
  en A train trip! It's like a school outing!
     I'm so excited!

yuzuha
  ja 駅弁、買っていいっすか！
  en Can we get station bento!?

mio smile
  ja 乗るのは二十分よ、柚葉。
     ……それじゃあ、切符を――
  en It's a twenty-minute ride, Yuzuha.
     ...Right. Tickets—

> stage mio_normal  se beep
-
  ja 改札に定期入れをかざした瞬間、
     ピンポーン、と音が鳴って
     扉がばたんと閉まった。
  en The moment she holds her card to the gate,
     it chimes and the little doors
     snap shut in front of her.

mio surprised
  ja ……。
  en ...

> se beep
-
  ja もう一度。ピンポーン。
     もう一度。ピンポーン。
  en Again. Chime.
     Again. Chime.

staff
  ja お客さん、それ、図書館のカードですね。
  en Miss, that's a library card.

mio worried
  ja ……失礼しました。
  en ...I do beg your pardon.

> stage mio_worried  se beep
-
  ja 仕方なく券売機に向かうと、
     今度は画面が、澪の指にだけ
     まったく反応しない。
  en She heads for the ticket machine instead,
     only to find its touch screen
     refuses to respond to her finger alone.

mio
  ja どうして……。
     ほかの人が押すと、動くのに……。
  en Why...?
     It works when anyone else touches it...
  * +3 切符、まとめて買ってくるよ | I'll get everyone's tickets.
  * +1 ゆっくり押してみたら？ | Try pressing more slowly?
  * +0 時間、大丈夫？ | Are we still on time?

[1]
mio surprised
  ja え……。
     ……では、お願いします。
     五人分と、プロデューサーさんの分を。
  en Oh...
     ...Then, if you would.
     Five, plus one for yourself.

[2]
mio normal
  ja ゆっくり……。
  en More slowly...

mio worried
  ja ……画面が、真っ暗になりました。
  en ...Now the screen has gone black.

[3]
mio surprised
  ja ……！
     八時十分……！
     いけない、急がないと！
  en ...!
     It's 8:10...!
     Oh no, we have to hurry!

[join]
> se train  stage mio_determined
-
  ja なんとか切符を手に入れて、
     五人はホームへ走った。
  en Tickets finally in hand,
     the five of them race to the platform.

mio
  ja 二番線です！
     急いで！
  en Platform two!
     Hurry!

> se steps
full
  ja ドアが閉まり、電車が動きだす。
     窓の外を、川が流れていく。
  en The doors close, and the train pulls away.
     The river slides past outside the window.

> stage sumire_think mio_normal
sumire
  ja あらあら……。
     澪さん、この電車、
     山のほうへ向かっていませんこと？
  en Oh my...
     Mio, isn't this train
     heading up into the hills?

mio surprised
  ja え？
  en What?

-
  ja 窓の外の川は、
     下流ではなく、上流へと流れていた。
     ……いや、電車が、上流へ走っていた。
  en The river outside isn't flowing downstream.
     ...No. The train is running upstream.

mio worried
  ja 二番線は……上りでした。
     川辺市は、一番線……。
  en Platform two was... the up line.
     Kawabe City is platform one...

> stage rin_surprised mio_worried yuzuha_surprised
rin
  ja まさかの、みおの乗り間違い……！
  en Mio, of all people, got the wrong train...!

yuzuha
  ja リーダーでも、間違えるんっすね！
     なんか、ちょっと安心したっす！
  en So even the leader makes mistakes!
     That's kind of a relief, honestly!

> stage mio_sad
mio
  ja ……すみません。
     私が、しっかりしていないといけないのに。
  en ...I'm sorry.
     I'm the one who's supposed to get this right.

-
  ja 澪はうつむいて、手帳を
     ぎゅっと胸に抱えた。
  en Mio lowers her head,
     hugging her notebook to her chest.
  * +1 次の駅で乗りかえよう | We'll change at the next stop.
  * +3 澪の手帳、見せてくれる？ | Can I see your notebook?
  * +0 遅れたら、向こうに謝らないとね | We'd better apologise.

[1]
mio normal
  ja ……はい。
     次の駅で降りて、下りの電車に。
     三十分の遅れです。
  en ...Yes.
     We'll get off and take a train back down.
     We'll be thirty minutes late.

mio worried
  ja 向こうの方に、連絡しないと……。
     でも、私が電話をかけると……。
  en I have to let them know...
     But if I make the call...

[2]
mio surprised
  ja 手帳を……？
  en My notebook...?

mio normal
  ja ……はい。
     乗りかえの時刻は、ここに……。
     次の駅で十二分待てば、下りがあります。
  en ...Here.
     The connections are all written down...
     If we wait twelve minutes at the next stop,
     there's a train back down.

-
  ja 手帳には、乗りかえの時刻から
     雨の日の予定まで、ぜんぶ書いてあった。
     電話をかける先も、ちゃんとあった。
  en The notebook has everything,
     from connections to a plan for rain.
     Even the number to call is there.

[3]
mio sad
  ja ……そうですね。
     私から、きちんとお詫びを……。
  en ...Yes.
     I should apologise to them properly myself...

mio worried
  ja でも、私が電話をかけると、
     たいてい、つながらないんです。
  en Only, when I make calls,
     they usually don't go through.

[join]
> stage mio_normal
-
  ja 向こうへの電話は、こちらでかけた。
     一度で、あっさりつながった。
  en You make the call to the city instead.
     It goes through on the first try.

> bg city_square.png  bgm bright  stage momoka_happy mio_smile sumire_smile
full
  ja 三十分おくれて、川辺市に着いた。
     チラシ配りは、思っていたより
     ずっとうまくいった。
  en They reach Kawabe City thirty minutes late.
     Handing out the flyers goes
     much better than expected.

momoka
  ja ひだまりパレットでーす！
     輝ヶ谷から来ましたー！
  en We're Sunny Palette!
     All the way from Glintvale!

sumire
  ja どうぞ、お受け取りくださいな。
     ふふ、お花の絵がかわいいでしょう？
  en Please, do take one.
     Hehe, isn't the flower drawing sweet?

> bg train_evening.png  stage mio_normal  bgm calm  se train
full
  ja 帰りの電車。
     夕日が、車内をオレンジ色に
     そめていた。
  en The train home.
     The setting sun paints the carriage
     orange.

-
  ja 四人は、となりの車両で
     すっかり眠りこんでいる。
     澪だけが、窓の外を見ていた。
  en The other four are fast asleep
     in the next carriage.
     Only Mio is awake, gazing out of the window.

mio worried
  ja ……今日は、すみませんでした。
     リーダーなのに、みんなの前で
     あんなに、うろたえてしまって。
  en ...I'm sorry about today.
     I'm the leader, and I lost my head
     in front of everyone.

mio
  ja みんなは、私を見て動くんです。
     私が迷っていたら、
     みんなも、迷ってしまう。
  en Everyone takes their cue from me.
     If I don't know where I'm going,
     neither will they.

mio sad
  ja だから、リーダーは
     迷ってはいけないんです。
     ……そう、思っていたんですけど。
  en So a leader must never be unsure.
     ...That's what I've always believed,
     at least.
  * +0 次は、もっと気をつけよう | We'll be more careful next time.
  * +1 今日は、うまくいったよ | Today went well, you know.
  * +3 柚葉、安心したって言ってたね | Yuzuha said it was a relief.

[1]
mio normal
  ja はい。
     乗り場の確認を、二回……
     いいえ、三回するようにします。
  en Yes.
     I'll check the platform twice...
     No, three times.

[2]
mio normal
  ja ……はい。
     チラシも、ぜんぶなくなりましたね。
  en ...Yes.
     We ran out of flyers, didn't we?

[3]
mio surprised
  ja ……そういえば。
  en ...She did, didn't she?

mio think
  ja 私が間違えたら、安心した……。
     ……どういう意味なんでしょう。
     あの子らしい、とは思いますけど。
  en She was relieved that I made a mistake...
     ...I wonder what she meant by that.
     It's very like her, I suppose.

[join]
mio smile
  ja ……ふふっ。
     みんな、よく寝ていますね。
     ももかなんて、口が開いたまま。
  en ...Hm.
     They're sleeping soundly, aren't they?
     Momoka's mouth is hanging wide open.

full
  ja 電車は、夕日の中を
     輝ヶ谷へと走っていった。
  en The train ran on through the sunset,
     back towards Glintvale.
