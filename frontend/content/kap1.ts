import type { Chapter } from './types';

export const kap1: Chapter = {
  id: 'kap1',
  title: 'Kapitel 1 · Grundlagen',
  small: 'Mengen, reelle Zahlen, Σ und Π',
  nav: '1 Grundlagen',
  lead: String.raw`Alles beginnt mit Mengen und der Zahlengeraden: Jede reelle Zahl ist ein Punkt darauf, jedes Intervall ein Stück davon. Σ und Π sind die Kurzschrift für lange Summen und Produkte.`,
  topics: [
    {
      id: 'mengen',
      widget: 'Venn',
      sec: '1.1',
      title: 'Mengen und Mengenoperationen',
      nav: 'Mengen',
      explain: String.raw`<p>Eine Menge ist ein „Sack“ mit Elementen. Reihenfolge und doppelte Einträge spielen keine Rolle: \(\{2,4,6,8\}=\{2,6,8,4\}\).</p>
<h4>Was du siehst</h4>
<ul>
  <li>Der <span class="c-ink">blaue Kreis</span> ist A, der <span class="c-red">rote</span> ist B. Jede Zahl steht in dem Bereich, in den sie gehört.</li>
  <li>Der <mark>gelb markierte</mark> Bereich ist das Ergebnis der gewählten Operation.</li>
</ul>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „disjunkt“: Die Schnittmenge ist leer, das Ergebnis ist \(\emptyset\).</li>
  <li>Beim Beispiel 1.1.2 ist der Bereich „nur A“ leer. Genau das bedeutet \(A\subseteq B\).</li>
  <li>Schalte auf \(A\times B\): Es entstehen Paare, keine Zahlen. Darum gilt \(|A\times B|=|A|\cdot|B|\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(A\cap B\): in A <b>und</b> in B &nbsp;·&nbsp; \(A\cup B\): in A <b>oder</b> in B &nbsp;·&nbsp; \(A\setminus B\): in A, <b>nicht</b> in B</p>
  <p>disjunkt \(\Leftrightarrow A\cap B=\emptyset\) &nbsp;·&nbsp; \(A=B\Leftrightarrow A\subseteq B\) und \(B\subseteq A\)</p>
</div>`,
    },
    {
      id: 'intervalle',
      widget: 'Intervalle',
      sec: '1.2',
      title: 'Intervalle auf der Zahlengeraden',
      nav: 'Intervalle',
      explain: String.raw`<p>Ein Intervall ist ein lückenloses Stück der Zahlengeraden. Für \(a\le b\) ist \([a,b]=\{x\in\mathbb{R}: a\le x\le b\}\) <b>abgeschlossen</b> und \((a,b)=\{x\in\mathbb{R}: a\lt x\lt b\}\) <b>offen</b>; halboffen sind \([a,b)\) und \((a,b]\). Die eckige Klammer sagt: Der Randpunkt gehört dazu. Die runde sagt: Er gehört nicht dazu.</p>
<p>Unbeschränkte Intervalle wie \([a,\infty)=\{x\in\mathbb{R}: x\ge a\}\) haben auf einer Seite keine Grenze. Weil \(\infty\) keine reelle Zahl ist, steht dort immer eine runde Klammer, und \((-\infty,\infty)=\mathbb{R}\). Sind die Grenzen keine ganzen Zahlen, trennt man sie durch ein Semikolon, damit es keine Verwechslung mit dem Dezimalkomma gibt: \([-2{,}5;\,3)\).</p>
<h4>Was du siehst</h4>
<ul>
  <li>Der <span class="c-ink">blaue Balken</span> ist das Intervall. Ein voller Randpunkt gehört dazu, ein hohler nicht, ein Pfeil geht unbeschränkt weiter.</li>
  <li>Der Testpunkt x ist <span class="c-green">grün</span>, wenn er im Intervall liegt, und <span class="c-red">rot</span>, wenn nicht.</li>
</ul>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh den Testpunkt x genau auf den rechten Rand \(3\): Bei „)“ liegt er nicht drin. Klick auf „]“, und er gehört dazu.</li>
  <li>Setz a und b beide auf 1 und wähle „[“ und „]“: \([1,1]=\{1\}\) ist nicht leer. Mit „(“ oder „)“ wird das Intervall leer, und das Widget warnt.</li>
  <li>Hak „a = −∞“ an: Links steht jetzt automatisch eine runde Klammer. Mit „b = ∞“ dazu ist das Intervall ganz \(\mathbb{R}\), jeder Testpunkt liegt drin.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\([a,b]\): Ränder gehören dazu &nbsp;·&nbsp; \((a,b)\): Ränder gehören nicht dazu &nbsp;·&nbsp; bei \(\pm\infty\) immer runde Klammer</p>
  <p>\([a,a]=\{a\}\), aber \((a,a)=[a,a)=\emptyset\); für \(a\gt b\) ist \([a,b]=\emptyset\)</p>
</div>`,
    },
    {
      id: 'rundung',
      widget: 'Rundung',
      sec: '1.2',
      title: 'Floor, Ceil, Signum und Betrag',
      nav: 'Floor/Ceil',
      explain: String.raw`<p>Oft braucht man den ganzzahligen Teil einer Zahl. Die <b>Abrundung</b> (floor) \(\lfloor x\rfloor\) ist die größte ganze Zahl \(\le x\), die <b>Aufrundung</b> (ceil) \(\lceil x\rceil\) die kleinste ganze Zahl \(\ge x\). So ist \(\lfloor 2{,}7\rfloor=2\) und \(\lceil 2{,}7\rceil=3\), aber \(\lfloor -2{,}3\rfloor=-3\) und \(\lceil -2{,}3\rceil=-2\): Abrunden geht auf der Zahlengeraden immer nach links, nicht „in Richtung null“. Ein Beispiel für den Nutzen: Zwischen 1 und 100 liegen \(\lfloor 100/7\rfloor=14\) Vielfache von 7.</p>
<p>Das <b>Signum</b> \(\operatorname{sgn}(x)\) ist \(1\) für \(x\gt 0\), \(-1\) für \(x\lt 0\) und \(0\) für \(x=0\). Der <b>Betrag</b> ist der Abstand zur Null: \(|x|=x\) für \(x\ge 0\) und \(|x|=-x\) für \(x\lt 0\), kurz \(|x|=\operatorname{sgn}(x)\cdot x\). Also \(|-2{,}3|=(-1)\cdot(-2{,}3)=2{,}3\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Am Start steht „x“ auf \(-2{,}3\): Der <span class="c-red">rote</span> Punkt \(\lfloor x\rfloor\) sitzt bei \(-3\), der <span class="c-green">grüne</span> \(\lceil x\rceil\) bei \(-2\). Beide Pfeile zeigen von x weg.</li>
  <li>Zieh x auf eine ganze Zahl, etwa 2: Beide Punkte fallen auf x, die Pfeile verschwinden, denn dann gilt \(\lfloor x\rfloor=\lceil x\rceil=x\).</li>
  <li>Schieb den Regler „x“ langsam durch die Null: sgn springt von −1 über 0 auf +1, und der violette Balken \(|x|\) wird erst kürzer und dann wieder länger.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\lfloor x\rfloor\le x\lt\lfloor x\rfloor+1\) &nbsp;·&nbsp; \(\lceil x\rceil-1\lt x\le\lceil x\rceil\)</p>
  <p>\(\lfloor -x\rfloor=-\lceil x\rceil\) &nbsp;·&nbsp; für \(x\notin\mathbb{Z}\) ist \(\lceil x\rceil=\lfloor x\rfloor+1\)</p>
  <p>\(|x|=\operatorname{sgn}(x)\cdot x\ge 0\)</p>
</div>`,
    },
    {
      id: 'abstand',
      widget: 'Abstand',
      sec: '1.2.1',
      title: 'Abstand und Dreiecksungleichung',
      nav: 'Betrag',
      explain: String.raw`<p>Der Abstand zweier reeller Zahlen ist \(d(x,y)=|x-y|\). Er ist nie negativ, symmetrisch, \(|x-y|=|y-x|\), und genau dann \(0\), wenn \(x=y\). Beispiel: \(d(3,-1{,}5)=|3-(-1{,}5)|=4{,}5\). Ungleichungen mit Betrag liest du als Abstandsaussagen: \(|x-2|\lt 1\) heißt „x liegt weniger als 1 von 2 entfernt“, also \(1\lt x\lt 3\).</p>
<p>Die <b>Dreiecksungleichung</b> \(|x+y|\le|x|+|y|\) sagt: Zahlen mit verschiedenen Vorzeichen heben sich beim Addieren teilweise auf, dann ist der Betrag der Summe kleiner als die Summe der Beträge. Gleichheit gilt genau dann, wenn \(x\) und \(y\) dasselbe Vorzeichen haben oder eine von beiden null ist. Eine nützliche Folgerung ist \(\big||x|-|y|\big|\le|x-y|\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Am Start ist \(x=3\) und \(y=-1{,}5\): Der <span class="c-green">grüne</span> Balken \(|x+y|=1{,}5\) ist viel kürzer als <span class="c-ink">blau</span> und <span class="c-red">rot</span> zusammen, \(|x|+|y|=4{,}5\).</li>
  <li>Zieh y auf die positive Seite, etwa auf 2: Jetzt sind beide Balkenreihen gleich lang, und das Widget meldet Gleichheit.</li>
  <li>Zieh y genau auf x: Der violette Abstandsbalken d(x,y) schrumpft auf 0.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(d(x,y)=|x-y|=|y-x|\) &nbsp;·&nbsp; \(|x-a|\lt r\Leftrightarrow a-r\lt x\lt a+r\)</p>
  <p>\(|x+y|\le|x|+|y|\), Gleichheit genau bei gleichem Vorzeichen (oder wenn eine Zahl 0 ist)</p>
  <p>\(|x\cdot y|=|x|\cdot|y|\) &nbsp;·&nbsp; \(\big||x|-|y|\big|\le|x-y|\)</p>
</div>`,
    },
    {
      id: 'schranken',
      widget: 'Schranken',
      sec: '1.2',
      title: 'Schranken, Supremum und Infimum',
      nav: 'Sup/Inf',
      explain: String.raw`<p>Eine Zahl \(s\) heißt <b>obere Schranke</b> der Menge \(M\subseteq\mathbb{R}\), wenn \(x\le s\) für alle \(x\in M\) gilt, und <b>untere Schranke</b>, wenn \(s\le x\) für alle \(x\in M\) gilt. Hat \(M\) eine obere Schranke, heißt \(M\) nach oben beschränkt. Dann gibt es gleich unendlich viele: Jede größere Zahl ist wieder eine.</p>
<p>Das <b>Supremum</b> \(\sup M\) ist die kleinste obere Schranke, das <b>Infimum</b> \(\inf M\) die größte untere Schranke. Jede nichtleere, nach oben beschränkte Teilmenge von \(\mathbb{R}\) hat ein Supremum; das ist die Vollständigkeit der reellen Zahlen. Liegt \(\sup M\) selbst in \(M\), ist es das Maximum \(\max M\). Beispiel: \(M=\{1-\frac{1}{n}: n\in\mathbb{N}\}=\{0,\frac12,\frac23,\frac34,\dots\}\) hat \(\inf M=\min M=0\) und \(\sup M=1\), aber kein Maximum, denn \(1-\frac1n\lt 1\) für jedes \(n\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh bei „{1 − 1/n}“ die <span class="c-red">rote</span> Schranke s von 1,6 aus nach links. Sobald \(s\lt 1\) ist, ist s keine obere Schranke mehr, und das Widget nennt ein Element von M, das größer ist.</li>
  <li>Vergleiche „(0, 2)“ und „[0, 2]“ mit „sup und inf einblenden“: Beide Male ist \(\sup M=2\), aber nur im abgeschlossenen Intervall ist 2 auch das Maximum.</li>
  <li>Wähle „{(−1)ⁿ/n}“ und such die kleinste obere Schranke selbst, bevor du sup und inf einblendest. Es ist \(\frac12\), das Glied für \(n=2\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(s\) obere Schranke: \(x\le s\) für alle \(x\in M\) &nbsp;·&nbsp; \(\sup M\): kleinste obere, \(\inf M\): größte untere Schranke</p>
  <p>\(\sup M\in M\Rightarrow\sup M=\max M\); sonst hat \(M\) kein Maximum</p>
  <p>\(\sup\,(0,2)=\max\,[0,2]=2\), aber \((0,2)\) hat kein Maximum</p>
</div>`,
    },
    {
      id: 'summen',
      widget: 'Summen',
      sec: '1.3',
      title: 'Summen- und Produktzeichen',
      nav: 'Σ / Π',
      explain: String.raw`<p>Das Summenzeichen ist Kurzschrift: \(\sum_{k=m}^{n}a_k=a_m+a_{m+1}+\dots+a_n\). Der Index \(k\) läuft in Einerschritten von der unteren Grenze \(m\) bis zur oberen Grenze \(n\); das sind \(n-m+1\) Glieder. Beispiel: \(\sum_{k=1}^{4}k^2=1+4+9+16=30\). Genauso steht \(\prod_{k=m}^{n}a_k\) für das Produkt der Glieder, etwa \(\prod_{k=1}^{n}k=n!\).</p>
<p>Konstanten darf man herausziehen, \(\sum_{k=m}^{n}c\,a_k=c\sum_{k=m}^{n}a_k\), und Summen darf man aufteilen, \(\sum(a_k+b_k)=\sum a_k+\sum b_k\). Ist \(n\lt m\), gibt es kein Glied: Die leere Summe ist \(0\), das leere Produkt \(1\).</p>
<h4>Was du siehst</h4>
<ul>
  <li>Jeder Balken gehört zu einem Index \(k\). Der blasse Teil ist das bisherige Teilergebnis, der kräftige Aufsatz die Änderung durch \(a_k\): <span class="c-ink">blau</span>, wenn das Ergebnis wächst, <span class="c-red">rot</span>, wenn es fällt.</li>
  <li>Über dem Balken steht das Teilergebnis, darunter \(k\) und \(a_k\).</li>
</ul>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „k“ mit m = 1 und n = 10: Das Ergebnis ist \(55=\frac{10\cdot 11}{2}\), die Gaußsche Summenformel.</li>
  <li>Nimm „2^k“ mit m = 0: Jedes Teilergebnis ist um 1 kleiner als die nächste Zweierpotenz, \(\sum_{k=0}^{n}2^k=2^{n+1}-1\).</li>
  <li>Schalte auf „Π Produkt“, wähle „k“ und m = 1: Das Ergebnis ist \(n!\). Mit m = 0 macht der Faktor 0 alles zu 0.</li>
  <li>Setz n kleiner als m: Ohne Glied ist die Summe 0 und das Produkt 1.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\sum_{k=m}^{n}a_k\) hat für \(n\ge m\) genau \(n-m+1\) Glieder; für \(n\lt m\): leere Summe \(=0\), leeres Produkt \(=1\)</p>
  <p>\(\sum_{k=1}^{n}k=\frac{n(n+1)}{2}\) &nbsp;·&nbsp; \(\sum_{k=0}^{n}q^k=\frac{q^{n+1}-1}{q-1}\) für \(q\ne 1\) &nbsp;·&nbsp; \(\prod_{k=1}^{n}k=n!\)</p>
  <p>\(\sum c\,a_k=c\sum a_k\), aber im Allgemeinen \(\sum a_kb_k\ne\sum a_k\cdot\sum b_k\)</p>
</div>`,
    },
  ],
};
