# Mio 2 — A Call from the Harbour. Her father has hurt his back before the
# shop's busiest weekend, the same weekend as the group's first paid show.
# Mio plans to do both alone, until the producer finds her at midnight with
# two timetables — and she says, for the first time, that she is scared.

cast riku  陸 | Riku

> bg office_day.png  stage mio_normal  bgm daily  se phone
full
  ja 土曜日のミニライブまで、あと五日。
  en Five days until Saturday's mini-live.

-
  ja 事務所の電話が鳴った。
     澪の実家からだった。
  en The office phone rings.
     It's Mio's family.

mio surprised
  ja 陸？ どうしたの、こんな時間に。
     ……お父さんが？
  en Riku? What's wrong, calling at this hour?
     ...Dad did?

riku
  ja 姉ちゃん、父ちゃんが朝の市場で
     腰やっちゃってさ。
     しばらく、重いもの持てないって。
  en Sis, Dad did his back in
     at the market this morning.
     He can't lift anything heavy for a while.

riku
  ja 今度の週末、港の大売り出しだろ。
     母ちゃんは「澪には言うな」って
     言ってたんだけど……。
  en And this weekend's the big harbour sale.
     Mum said "don't tell Mio,"
     but...

mio worried
  ja ……分かった。
     教えてくれて、ありがとう。
     また、かけなおすわね。
  en ...I understand.
     Thank you for telling me.
     I'll call you back.

-
  ja 受話器を置いた澪は、
     しばらくそのまま動かなかった。
  en Mio puts the receiver down,
     and for a long moment she doesn't move.

mio normal
  ja ……聞こえていましたよね。
     大丈夫です。
     家のことは、自分でなんとかします。
  en ...You heard all that, didn't you?
     It's fine.
     I'll deal with my family's business myself.
  * +3 なんとかって、どうするの？ | Deal with it how?
  * +1 お父さん、心配だね | You must be worried.
  * +0 ミニライブは大丈夫？ | What about the mini-live?

[1]
mio think
  ja ……まだ、決めていません。
     でも、決めます。今日中に。
  en ...I haven't decided yet.
     But I will. Before today is out.

[2]
mio sad
  ja ……はい。
     父は、痛いと言わない人なので。
     電話に出なかったのも、たぶんそのせいです。
  en ...Yes.
     Dad is the kind who never says it hurts.
     That's probably why he didn't call himself.

[3]
mio determined
  ja もちろんです。
     ミニライブは、私たちの
     はじめてのお仕事ですから。
  en Of course.
     The mini-live is our first
     real job, after all.

[join]
> bg office_night.png  stage mio_worried  bgm night
full
  ja その夜、十二時。
     事務所の前を通りかかると、
     窓に明かりがついていた。
  en That night, at midnight,
     you pass the office
     and see a light in the window.

> se door
-
  ja 机の上に、時刻表が二冊。
     ノートには、びっしりと
     書きこみがしてあった。
  en Two train timetables lie on the desk.
     Her notebook is crammed
     with writing.

mio surprised
  ja プロデューサーさん……。
     こんな時間に、どうして。
  en Producer...
     What are you doing here at this hour?

mio normal
  ja ……計画を立てていたんです。
     金曜の夜行で青浜に帰って、
     土曜の朝四時から、お店を手伝います。
  en ...I've been making a plan.
     I take the night train to Aohama on Friday,
     and help at the shop from four on Saturday morning.

mio
  ja 十時の特急に乗れば、十二時半に
     輝ヶ谷に着きます。
     ミニライブは、二時からです。
  en If I catch the ten o'clock express,
     I'm back in Glintvale by half past twelve.
     The mini-live starts at two.

mio determined
  ja ライブが終わったら、また夜行で青浜へ。
     日曜もお店に出て、月曜の朝に戻ります。
     ……計算では、間に合います。
  en After the live, the night train back to Aohama.
     I work the shop on Sunday,
     and I'm back on Monday morning.
     ...On paper, it all works.

-
  ja 計画のどこにも、
     眠る時間は書いていなかった。
  en Nowhere in the plan
     is there any time to sleep.
  * +0 すごい計画だね | That's quite a plan.
  * +3 ……本当は、どうしたい？ | ...What do you want to do?
  * +1 眠る時間がないよ | There's no time to sleep in it.

[1]
mio normal
  ja はい。
     ……少し、大変ですけど。
  en Yes.
     ...It'll be a little hard, but still.

mio worried
  ja ……少し、では、ないかもしれません。
  en ...Perhaps more than a little.

[2]
mio surprised
  ja 本当は……？
  en What I really...?

mio worried
  ja ……分かりません。
     ちゃんとしなきゃ、としか、
     考えてこなかったので。
  en ...I don't know.
     All I've ever thought about
     is doing things properly.

[3]
mio think
  ja 電車の中で眠れます。
     ……と、言いたいところですけど。
  en I can sleep on the train.
     ...Is what I'd like to say.

mio worried
  ja 私、乗り物では眠れないんです。
     いつも、乗り過ごさないか気になって。
  en I can never sleep on trains.
     I'm always afraid I'll miss my stop.

[join]
> stage mio_sad
-
  ja 澪はペンを置いた。
     その手が、少しふるえていた。
  en Mio sets down her pen.
     Her hand is trembling, just a little.

mio
  ja ……リーダーだから、
     平気なふりをしていました。
  en ...I kept acting fine
     because I'm the leader.

> stage mio_teary
mio
  ja 本当は少し、怖いです。
     父のことも、ライブのことも。
     どっちも、ちゃんとできなかったらって。
  en The truth is, I'm a little scared.
     About Dad, and about the live.
     What if I can't do either of them properly?
  * +3 怖いって言ってくれて、ありがとう | Thank you for telling me that.
  * +0 リーダーなら、大丈夫だよ | A leader can handle it.
  * +1 無理しなくていいんだよ | Don't push yourself.

[1]
mio surprised
  ja ……ありがとう、ですか？
  en ...You're thanking me?

mio teary
  ja 変な人ですね。
     ……でも、少しだけ、
     息がしやすくなりました。
  en You're a strange one.
     ...But it's a little easier
     to breathe now.

[2]
mio sad
  ja ……そう、ですね。
     リーダーなら……。
  en ...Yes.
     If I'm the leader...

mio teary
  ja ……でも、今夜だけは、
     そう言われるのが、少し苦しいです。
  en ...Only tonight,
     hearing that hurts a little.

[3]
mio worried
  ja 無理……。
     ……これが無理だと、
     私、自分で分かっていました。
  en Push myself...
     ...I knew, myself,
     that this was too much.

[join]
> stage mio_worried
mio
  ja @name1さん。
     もし……もし、私がいなくても、
     ミニライブは、できると思いますか。
  en Producer @name1.
     If... if I weren't there,
     do you think the mini-live could still go ahead?

-
  ja 名前で呼ばれたのは、はじめてだった。
  en It's the first time she's called you by name.

mio normal
  ja 凛はしっかりしています。
     ももかは、みんなを明るくします。
     柚葉とすみれさんも……。
  en Rin is dependable.
     Momoka lifts everyone's spirits.
     And Yuzuha and Sumire...

mio teary
  ja ……分かっているんです。
     みんな、ちゃんとできるって。
     私が、頼めないだけで。
  en ...I know.
     I know they can manage.
     I just can't bring myself to ask them.

-
  ja 長い沈黙のあと、
     澪は、深く頭を下げた。
  en After a long silence,
     Mio bows her head low.

> bgm warm
mio
  ja ……お願いします。
     助けて、ください。
  en ...Please.
     Help me.

-
  ja 小さな声だった。
     けれど、はっきりと聞こえた。
  en It's a small voice.
     But every word is clear.

> stage mio_smile
mio
  ja ……明日の朝、みんなに話します。
     私の口から、ちゃんと。
  en ...I'll tell everyone tomorrow morning.
     In my own words, properly.

mio normal
  ja そのときは……
     となりにいて、もらえますか。
  en When I do...
     would you be there beside me?
  * +3 うん。となりにいる | Yes. I'll be right there.
  * +1 みんななら、分かってくれるよ | They'll understand, I'm sure.
  * +0 話すのは、任せて | Leave the talking to me.

[1]
mio smile
  ja ……はい。
     心強いです。
  en ...Thank you.
     That's reassuring.

[2]
mio normal
  ja ……そうですね。
     あの子たちなら、きっと。
  en ...Yes.
     Those girls, I'm sure they will.

[3]
mio think
  ja ……いいえ。
     それは、私が言わないといけないことです。
     でも、ありがとうございます。
  en ...No.
     That's something I need to say myself.
     But thank you.

[join]
> bg office_day.png  stage momoka_determined rin_smile yuzuha_determined  bgm bright
full
  ja 次の朝。
     澪は四人の前で、
     深く頭を下げた。
  en The next morning,
     Mio bows her head low
     in front of the other four.

all
  ja まかせて！
  en Leave it to us!

> stage mio_laugh
-
  ja 四人の声が、そろいすぎていて。
     澪は思わず、声をあげて笑った。
  en The four of them say it so perfectly in unison
     that Mio can't help laughing out loud.
