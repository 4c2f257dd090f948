# Sumire ending 22 — The Little Tea Room (love 75% or more). On a slow walk,
# Sumire shows the producer an empty little shop by the river and says her
# dream out loud: a tea room where tired people can rest.

> bg riverside_evening.png  bgm calm
full
  ja 音楽会の、次の日の夕方。
  en The evening after the concert.

> stage sumire2_smile
sumire
  ja @name1様。
     少し、お散歩にお付き合いくださる？
     ゆっくり、歩きますから。
  en @name2.
     Would you keep me company on a little walk?
     A slow one, I promise.

-
  ja 川べりの道を、ゆっくり、ゆっくり歩いた。
     すみれは、一度も道をまちがえなかった。
  en You walk along the river path, slowly, so slowly.
     Not once does Sumire take a wrong turn.

sumire normal
  ja あちらの、小さな空き家。
     見えますかしら。
     窓の大きな、古いお店。
  en That little empty building over there.
     Can you see it?
     The old shop with the big window.
  * +0 ちょっと古いね | It's a bit run-down.
  * +1 きれいな窓だね | What a lovely window.
  * +3 すみれは、あそこで何がしたいの？ | What would you do there?

[1]
sumire laugh
  ja うふふ。
     古いから、素敵なのですわ。
  en Hehe.
     That's what makes it lovely.

[2]
sumire smile
  ja ええ。
     あの窓から、川が見えるんですの。
  en Yes.
     You can see the river from that window.

[3]
sumire surprised
  ja ……まあ。
     もう、お見通しですのね。
  en ...Oh my.
     You already know, don't you?

[join]
> stage sumire2_normal  bgm warm
sumire
  ja わたくしの夢を、聞いてくださる？
     ……まだ、誰にも話したことがありませんの。
  en Will you listen to my dream?
     ...I've never told anyone.

sumire smile
  ja 小さな、喫茶室を開くこと。
     疲れた人が、ほっと休めるような。
  en To open a little tea room.
     A place where tired people
     can sit and rest a while.

sumire
  ja 急がなくていいのよ、って。
     お茶が入るのを、ゆっくり待って。
     お話を、最後まで聞いて。
  en Where nobody needs to hurry.
     Where you wait, slowly, for the tea to brew,
     and someone listens to you right to the end.

sumire determined
  ja でも、それは、もっとずっと先のこと。
     ステージで、わたくしの
     いちばんいい時間を、歌いきってから。
  en But that's a long way off.
     First, I want to give the stage
     the very best years I have.

sumire shy
  ja ……この夢を、@name1様に
     預けてもよろしいかしら。
     わたくしの、大切なプロデューサー様に。
  en ...May I leave this dream
     in your keeping, dear Producer?
  * +3 その日まで、一緒に歩くよ | I'll walk with you till then.
  * +1 最初のお客さんになりたいな | Can I be your first customer?
  * +0 ずいぶん先の話だね | That's a long way off.

[1]
sumire teary
  ja ……ええ。
     ゆっくり、歩きましょうね。
     わたくし、歩くのは遅いですけれど。
  en ...Yes.
     Let's walk slowly, then.
     I am a slow walker, I'm afraid.

[2]
sumire happy
  ja まあ、素敵。
     では、いちばん窓ぎわの席を、
     あけておきますわね。
  en Oh, how lovely.
     Then I'll keep the seat
     right by the window for you.

[3]
sumire smile
  ja ええ、ずっと先ですわ。
     ですから、ゆっくり、
     一緒に待っていてくださいな。
  en Yes, a long way.
     So wait for it with me,
     slowly.

[join]
> stage sumire2_smile
full
  ja 夕暮れの川に、
     眼鏡をかけたすみれの笑顔が、
     やさしくうつっていた。
  en On the evening river,
     Sumire's smile, glasses and all,
     was gently reflected.
