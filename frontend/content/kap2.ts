import type { Chapter } from './types';

export const kap2: Chapter = {
  id: 'kap2',
  title: 'Kapitel 2 · Vektoralgebra',
  small: 'Pfeile, Winkel, Ebenen, ℂ',
  nav: '2 Vektoren',
  lead: String.raw`Ein Vektor ist ein Pfeil mit Länge und Richtung. Mit Addition, Skalar- und Kreuzprodukt misst du Winkel und Flächen, beschreibst Geraden und Ebenen, und in der Gaußschen Ebene werden sogar komplexe Zahlen zu Pfeilen.`,
  topics: [
    {
      id: 'vektoren',
      widget: 'Vektoren',
      sec: '2.1',
      title: 'Vektoraddition und skalare Multiplikation',
      nav: 'Addition',
      explain: String.raw`<p>Ein Vektor \(\mathbf{x}=\begin{pmatrix}x_1\\x_2\end{pmatrix}\in\mathbb{R}^2\) ist ein Pfeil vom Ursprung zum Punkt \((x_1,x_2)\); im Raum hat er drei Komponenten. Gerechnet wird komponentenweise: \(\mathbf{x}+\mathbf{y}=\begin{pmatrix}x_1+y_1\\x_2+y_2\end{pmatrix}\) und \(\lambda\mathbf{x}=\begin{pmatrix}\lambda x_1\\\lambda x_2\end{pmatrix}\). Beispiel: \(\begin{pmatrix}3\\1\end{pmatrix}+\begin{pmatrix}1\\2{,}5\end{pmatrix}=\begin{pmatrix}4\\3{,}5\end{pmatrix}\).</p>
<p>Geometrisch hängst du bei der Addition den Pfeil \(\mathbf{y}\) an die Spitze von \(\mathbf{x}\). Hängst du \(\mathbf{x}\) an \(\mathbf{y}\), landest du an derselben Ecke des Parallelogramms, daher \(\mathbf{x}+\mathbf{y}=\mathbf{y}+\mathbf{x}\). Die Differenz \(\mathbf{x}-\mathbf{y}\) ist der Pfeil von der Spitze von \(\mathbf{y}\) zur Spitze von \(\mathbf{x}\). Das Vielfache \(\lambda\mathbf{x}\) liegt auf der Geraden durch den Ursprung und \(\mathbf{x}\): Für \(|\lambda|\gt 1\) wird der Pfeil länger, für \(|\lambda|\lt 1\) kürzer, und für \(\lambda\lt 0\) dreht er sich um.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh bei „x + y“ die Pfeile x und y herum: Der <span class="c-green">grüne</span> Summenpfeil bleibt immer die Diagonale des gelben Parallelogramms.</li>
  <li>Wähle „x − y“ und zieh y genau auf x: Die Differenz wird zum Nullvektor.</li>
  <li>Stell bei „λ · x“ den Regler „λ“ auf \(-1\): Der Pfeil zeigt in die Gegenrichtung, \(-\mathbf{x}\) ist der Gegenvektor. Bei \(\lambda=0\) bleibt nur der Nullvektor.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\mathbf{x}\pm\mathbf{y}\) und \(\lambda\mathbf{x}\) komponentenweise &nbsp;·&nbsp; \(\mathbf{x}+\mathbf{y}=\mathbf{y}+\mathbf{x}\)</p>
  <p>\(\mathbf{x}-\mathbf{y}\): Pfeil von der Spitze von \(\mathbf{y}\) zur Spitze von \(\mathbf{x}\)</p>
  <p>\(\lambda\lt 0\): Gegenrichtung &nbsp;·&nbsp; \(\|\lambda\mathbf{x}\|=|\lambda|\,\|\mathbf{x}\|\)</p>
</div>`,
    },
    {
      id: 'skalarprodukt',
      widget: 'Skalarprodukt',
      sec: '2.2 · 2.5',
      title: 'Skalarprodukt, Norm, Winkel und Projektion',
      nav: 'Skalarprodukt',
      explain: String.raw`<p>Das Skalarprodukt zweier Vektoren ist eine Zahl: \(\mathbf{a}\cdot\mathbf{b}=a_1b_1+a_2b_2\) (im Raum \(+\,a_3b_3\)). Es liefert Längen und Winkel: \(\|\mathbf{a}\|=\sqrt{\mathbf{a}\cdot\mathbf{a}}\) und \(\mathbf{a}\cdot\mathbf{b}=\|\mathbf{a}\|\,\|\mathbf{b}\|\cos\varphi\). Für \(\mathbf{a},\mathbf{b}\ne\mathbf{0}\) verrät das Vorzeichen den Winkel: positiv spitz, null senkrecht (orthogonal), negativ stumpf.</p>
<p>Für \(\mathbf{a}=(3,1)\), \(\mathbf{b}=(2,4)\) ist \(\mathbf{a}\cdot\mathbf{b}=6+4=10\) und \(\cos\varphi=\frac{10}{\sqrt{10}\cdot\sqrt{20}}=\frac{1}{\sqrt2}\), also \(\varphi=45^\circ\). Die <b>Projektion</b> von \(\mathbf{a}\) auf \(\mathbf{b}\) ist der „Schatten“ von \(\mathbf{a}\) auf der Geraden durch \(\mathbf{b}\), \(\mathbf{a}_{\mathbf{b}}=\frac{\mathbf{a}\cdot\mathbf{b}}{\mathbf{b}\cdot\mathbf{b}}\,\mathbf{b}\), hier \(\frac{10}{20}\,\mathbf{b}=(1,2)\). Der Rest \(\mathbf{a}-\mathbf{a}_{\mathbf{b}}=(2,-1)\) steht senkrecht auf \(\mathbf{b}\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh a auf \((2,0)\) und b auf \((0,3)\): \(\mathbf{a}\cdot\mathbf{b}=0\), φ = 90°, und der <span class="c-green">grüne</span> Schatten schrumpft auf einen Punkt.</li>
  <li>Dreh b weiter, über 90° hinaus: \(\mathbf{a}\cdot\mathbf{b}\) wird negativ, die Projektion zeigt gegen b.</li>
  <li>Lass „Projektion von a auf b zeigen“ an und zieh b doppelt so weit hinaus: \(\mathbf{a}\cdot\mathbf{b}\) verdoppelt sich, Winkel und Projektion bleiben.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\mathbf{a}\cdot\mathbf{b}=a_1b_1+a_2b_2+a_3b_3\) \({}=\|\mathbf{a}\|\,\|\mathbf{b}\|\cos\varphi\)</p>
  <p>\(\|\mathbf{a}\|=\sqrt{\mathbf{a}\cdot\mathbf{a}}\) &nbsp;·&nbsp; orthogonal \(\Leftrightarrow\mathbf{a}\cdot\mathbf{b}=0\)</p>
  <p>\(\mathbf{a}_{\mathbf{b}}=\frac{\mathbf{a}\cdot\mathbf{b}}{\mathbf{b}\cdot\mathbf{b}}\,\mathbf{b}\) &nbsp;·&nbsp; \(|\mathbf{a}\cdot\mathbf{b}|\le\|\mathbf{a}\|\,\|\mathbf{b}\|\)</p>
</div>`,
    },
    {
      id: 'span',
      widget: 'Span',
      sec: '2.3 · 2.4',
      title: 'Linearkombination, lineare Hülle, Unabhängigkeit',
      nav: 'Span',
      explain: String.raw`<p>Eine <b>Linearkombination</b> von \(\mathbf{u}\) und \(\mathbf{v}\) ist jeder Vektor \(\lambda\mathbf{u}+\mu\mathbf{v}\) mit reellen Zahlen \(\lambda,\mu\). Alle zusammen bilden die <b>lineare Hülle</b> \(\operatorname{span}\{\mathbf{u},\mathbf{v}\}\). Die Vektoren heißen <b>linear unabhängig</b>, wenn \(\lambda\mathbf{u}+\mu\mathbf{v}=\mathbf{0}\) nur für \(\lambda=\mu=0\) gilt; sonst ist einer ein Vielfaches des anderen.</p>
<p>In der Ebene sind \(\mathbf{u},\mathbf{v}\) genau dann unabhängig, wenn \(u_1v_2-u_2v_1\ne 0\). Dann ist \(\operatorname{span}\{\mathbf{u},\mathbf{v}\}=\mathbb{R}^2\), jeder Vektor \(\mathbf{b}\) lässt sich auf genau eine Weise als \(\lambda\mathbf{u}+\mu\mathbf{v}\) schreiben, und \(\mathbf{u},\mathbf{v}\) bilden eine <b>Basis</b>. Beispiel: \(\mathbf{u}=(2,1)\), \(\mathbf{v}=(1,3)\) ergeben \(u_1v_2-u_2v_1=6-1=5\), und \(\mathbf{b}=(4,7)\) ist \(1\cdot\mathbf{u}+2\cdot\mathbf{v}\). Sind die Vektoren abhängig, ist die Hülle nur eine Gerade durch den Ursprung, und sind beide der Nullvektor, nur der Ursprung selbst; drei Vektoren im \(\mathbb{R}^2\) sind immer abhängig.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Beweg die Regler „λ“ und „μ“, bis der <span class="c-green">grüne</span> Pfeil auf b trifft. Vergleiche dann mit dem Knopf „λ, μ für b finden“.</li>
  <li>Zieh u auf \((1,1)\) und v auf \((2,2)\): Das Gitter fällt zu einer <mark>gelben Geraden</mark> zusammen, und der Test ergibt 0.</li>
  <li>Verschieb b irgendwohin: Solange u und v unabhängig sind, findet „λ, μ für b finden“ immer genau eine Lösung.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\operatorname{span}\{\mathbf{u},\mathbf{v}\}=\{\lambda\mathbf{u}+\mu\mathbf{v}:\lambda,\mu\in\mathbb{R}\}\)</p>
  <p>unabhängig \(\Leftrightarrow\) \(\lambda\mathbf{u}+\mu\mathbf{v}=\mathbf{0}\) nur für \(\lambda=\mu=0\)</p>
  <p>im \(\mathbb{R}^2\): unabhängig \(\Leftrightarrow u_1v_2-u_2v_1\ne 0\Leftrightarrow\) Basis der Ebene</p>
</div>`,
    },
    {
      id: 'gramschmidt',
      widget: 'GramSchmidt',
      sec: '2.6',
      title: 'Gram-Schmidt-Verfahren',
      nav: 'Gram-Schmidt',
      explain: String.raw`<p>Das Gram-Schmidt-Verfahren macht aus linear unabhängigen Vektoren \(\mathbf{x}_1,\mathbf{x}_2,\dots\) eine <b>Orthonormalbasis</b>: Vektoren der Länge 1, paarweise senkrecht, mit derselben linearen Hülle. Von jedem neuen Vektor ziehst du seine Projektionen auf die schon fertigen Richtungen ab, übrig bleibt der senkrechte Anteil.</p>
<p>Für zwei Vektoren: \(\mathbf{y}_1=\mathbf{x}_1\), \(\mathbf{y}_2=\mathbf{x}_2-\frac{\langle\mathbf{x}_2,\mathbf{y}_1\rangle}{\langle\mathbf{y}_1,\mathbf{y}_1\rangle}\,\mathbf{y}_1\), dann \(\mathbf{e}_i=\frac{\mathbf{y}_i}{\|\mathbf{y}_i\|}\). Beispiel: \(\mathbf{x}_1=(3,1)\), \(\mathbf{x}_2=(2,3)\) geben \(\langle\mathbf{x}_2,\mathbf{y}_1\rangle=9\), \(\langle\mathbf{y}_1,\mathbf{y}_1\rangle=10\), also \(\mathbf{y}_2=\begin{pmatrix}2\\3\end{pmatrix}-0{,}9\begin{pmatrix}3\\1\end{pmatrix}=\begin{pmatrix}-0{,}7\\2{,}1\end{pmatrix}\). Probe: \(3\cdot(-0{,}7)+1\cdot 2{,}1=0\). Im Raum zieht man von \(\mathbf{x}_3\) <b>beide</b> Projektionen ab.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Klick dich mit „Weiter ▶“ von „Start“ bis „4“: In Schritt 3 wird der violette Schatten „Proj.“ abgezogen.</li>
  <li>Zieh in Schritt „3“ den Vektor \(\mathbf{x}_2\) herum: Der <span class="c-green">grüne</span> Vektor \(\mathbf{y}_2\) steht immer senkrecht auf \(\mathbf{x}_1\), die Probe bleibt 0.</li>
  <li>Leg \(\mathbf{x}_2\) auf die Gerade durch \(\mathbf{x}_1\): Ab Schritt 3 bricht das Verfahren ab, weil \(\mathbf{y}_2=\mathbf{0}\) ist.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\mathbf{y}_1=\mathbf{x}_1\) &nbsp;·&nbsp; \(\mathbf{y}_2=\mathbf{x}_2-\frac{\langle\mathbf{x}_2,\mathbf{y}_1\rangle}{\langle\mathbf{y}_1,\mathbf{y}_1\rangle}\,\mathbf{y}_1\) &nbsp;·&nbsp; \(\mathbf{e}_i=\frac{\mathbf{y}_i}{\|\mathbf{y}_i\|}\)</p>
  <p>Orthonormalbasis: \(\langle\mathbf{e}_i,\mathbf{e}_j\rangle=0\) für \(i\ne j\) und \(\|\mathbf{e}_i\|=1\)</p>
</div>`,
    },
    {
      id: 'kreuzprodukt',
      widget: 'Kreuzprodukt',
      sec: '2.7 · 2.8',
      title: 'Kreuzprodukt und Spatprodukt',
      nav: 'Kreuz/Spat',
      explain: String.raw`<p>Das Kreuzprodukt gibt es nur im \(\mathbb{R}^3\): \(\mathbf{x}\times\mathbf{y}=\begin{pmatrix}x_2y_3-x_3y_2\\x_3y_1-x_1y_3\\x_1y_2-x_2y_1\end{pmatrix}\). Das Ergebnis steht senkrecht auf \(\mathbf{x}\) und \(\mathbf{y}\); \(\mathbf{x},\mathbf{y},\mathbf{x}\times\mathbf{y}\) bilden ein Rechtssystem (Rechte-Hand-Regel). Seine Länge ist die Fläche des Parallelogramms, \(\|\mathbf{x}\times\mathbf{y}\|=\|\mathbf{x}\|\,\|\mathbf{y}\|\sin\varphi\). Beispiel: \((2,0,0)\times(1,2,0)=(0,0,4)\), Fläche 4. Vertauschen dreht das Vorzeichen um, \(\mathbf{y}\times\mathbf{x}=-\mathbf{x}\times\mathbf{y}\), und parallele Vektoren haben das Kreuzprodukt \(\mathbf{0}\).</p>
<p>Das <b>Spatprodukt</b> \((\mathbf{x}\times\mathbf{y})\cdot\mathbf{z}\) ist eine Zahl; sein Betrag ist das Volumen des Spats aus \(\mathbf{x},\mathbf{y},\mathbf{z}\), und es ist genau dann 0, wenn die drei Vektoren in einer Ebene liegen (komplanar, also linear abhängig).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Klick „x ↔ y tauschen“: Der <span class="c-green">grüne</span> Pfeil x×y klappt auf die andere Seite.</li>
  <li>Gib für y ein Vielfaches von x ein, etwa \((4,0,0)\): Das gelbe Parallelogramm wird flach, und \(\mathbf{x}\times\mathbf{y}=\mathbf{0}\).</li>
  <li>Hak „z und Spat“ an und setz die dritte Komponente von z auf 0: z liegt dann in der Ebene von x und y, das Volumen wird 0.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\mathbf{x}\times\mathbf{y}=\begin{pmatrix}x_2y_3-x_3y_2\\x_3y_1-x_1y_3\\x_1y_2-x_2y_1\end{pmatrix}\) steht senkrecht auf \(\mathbf{x}\) und \(\mathbf{y}\)</p>
  <p>\(\|\mathbf{x}\times\mathbf{y}\|=\|\mathbf{x}\|\,\|\mathbf{y}\|\sin\varphi\) = Fläche des Parallelogramms &nbsp;·&nbsp; \(\mathbf{y}\times\mathbf{x}=-\mathbf{x}\times\mathbf{y}\)</p>
  <p>Spatvolumen \(V=|(\mathbf{x}\times\mathbf{y})\cdot\mathbf{z}|\); \(V=0\Leftrightarrow\) komplanar</p>
</div>`,
    },
    {
      id: 'geraden',
      widget: 'Geraden',
      sec: '2.9.1',
      title: 'Lage zweier Geraden im Raum',
      nav: 'Geraden',
      explain: String.raw`<p>Eine Gerade im Raum schreibst du in Parameterform \(g:\ \mathbf{x}=\mathbf{p}+t\,\mathbf{r}\), \(t\in\mathbb{R}\), mit Stützvektor \(\mathbf{p}\) und Richtungsvektor \(\mathbf{r}\ne\mathbf{0}\). Zwei Geraden können im Raum auf vier Arten zueinander liegen: gleich, echt parallel, schneidend oder <b>windschief</b>. Windschief heißt: nicht parallel und doch ohne gemeinsamen Punkt, was es in der Ebene nicht gibt.</p>
<p>Die Prüfkette: Ist \(\mathbf{r}_1\times\mathbf{r}_2=\mathbf{0}\), sind die Richtungen parallel, und es kommt nur darauf an, ob \(\mathbf{p}_2\) auf \(g_1\) liegt (gleich) oder nicht (echt parallel). Sonst entscheidet das Spatprodukt \((\mathbf{p}_2-\mathbf{p}_1)\cdot(\mathbf{r}_1\times\mathbf{r}_2)\): Ist es 0, liegen beide in einer Ebene und schneiden sich, sonst sind sie windschief. Den Schnittpunkt liefert das LGS \(\mathbf{p}_1+t_1\mathbf{r}_1=\mathbf{p}_2+t_2\mathbf{r}_2\). Für \(g_1:\ \mathbf{x}=t_1(1,1,0)\) und \(g_2:\ \mathbf{x}=(2,0,-2)+t_2(0,1,1)\) lauten die Zeilen \(t_1=2\), \(t_1=t_2\) und \(0=-2+t_2\), also \(t_1=t_2=2\) und \(S=(2,2,0)\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Geh „schneidend“, „parallel“, „gleich“ und „windschief“ durch und lies jedes Mal die Prüfkette mit.</li>
  <li>Bei „windschief“ zeigt die violette Strecke den kürzesten Abstand \(d=2\). Setz die dritte Komponente von \(\mathbf{p}_2\) auf 0: Jetzt schneiden sich die Geraden im Ursprung.</li>
  <li>Ändere bei „parallel“ den Punkt \(\mathbf{p}_2\) auf \((2,0,2)\): Er liegt dann auf \(g_1\), und die Geraden sind gleich.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\mathbf{r}_1\times\mathbf{r}_2=\mathbf{0}\): gleich, wenn \(\mathbf{p}_2\) auf \(g_1\) liegt, sonst echt parallel</p>
  <p>\(\mathbf{r}_1\times\mathbf{r}_2\ne\mathbf{0}\): \((\mathbf{p}_2-\mathbf{p}_1)\cdot(\mathbf{r}_1\times\mathbf{r}_2)=0\Rightarrow\) Schnittpunkt, \(\ne 0\Rightarrow\) windschief</p>
</div>`,
    },
    {
      id: 'ebenen',
      widget: 'Ebenen',
      sec: '2.9.2',
      title: 'Ebenen: Parameterform und Koordinatenform',
      nav: 'Ebenen',
      explain: String.raw`<p>Eine Ebene in <b>Parameterform</b> ist \(E:\ \mathbf{x}=\mathbf{p}+s\,\mathbf{r}_1+t\,\mathbf{r}_2\), \(s,t\in\mathbb{R}\), mit Stützvektor \(\mathbf{p}\) und zwei linear unabhängigen Richtungsvektoren. Die <b>Koordinatenform</b> \(n_1x_1+n_2x_2+n_3x_3=c\) beschreibt dieselbe Ebene mit einer einzigen Gleichung; \(\mathbf{n}=(n_1,n_2,n_3)\) ist ein <b>Normalenvektor</b>, er steht senkrecht auf der Ebene.</p>
<p>Von der einen Form zur anderen kommst du mit \(\mathbf{n}=\mathbf{r}_1\times\mathbf{r}_2\) und \(c=\mathbf{n}\cdot\mathbf{p}\). Beispiel: \(\mathbf{p}=(1,-1,2)\), \(\mathbf{r}_1=(1,1,-1)\), \(\mathbf{r}_2=(1,2,1)\) geben \(\mathbf{n}=(3,-2,1)\) und \(c=3+2+2=7\), also \(3x_1-2x_2+x_3=7\). Ob ein Punkt auf der Ebene liegt, prüfst du durch Einsetzen: \((2,0,1)\) ergibt \(6-0+1=7\), liegt also darauf.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Setz den Stützvektor p auf \((0,0,0)\): Der <span class="c-green">grüne</span> Normalenvektor n bleibt gleich, nur \(c\) wird 0, die Ebene geht jetzt durch den Ursprung.</li>
  <li>Ersetze \(\mathbf{r}_1\) durch \(\mathbf{r}_1+\mathbf{r}_2=(2,3,0)\): Die Ebene bleibt dieselbe, und auch die Koordinatenform ändert sich nicht.</li>
  <li>Setz \(\mathbf{r}_2=2\mathbf{r}_1=(2,2,-2)\): Die Richtungen sind parallel und spannen keine Ebene mehr auf.</li>
  <li>Dreh die Ansicht, bis du seitlich auf die Ebene schaust: Sie wird zur Linie, und n steht senkrecht darauf.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Parameterform \(\mathbf{x}=\mathbf{p}+s\,\mathbf{r}_1+t\,\mathbf{r}_2\) &nbsp;·&nbsp; Koordinatenform \(\mathbf{n}\cdot\mathbf{x}=c\)</p>
  <p>\(\mathbf{n}=\mathbf{r}_1\times\mathbf{r}_2\), \(c=\mathbf{n}\cdot\mathbf{p}\) &nbsp;·&nbsp; Probe: \(\mathbf{n}\cdot\mathbf{r}_1=\mathbf{n}\cdot\mathbf{r}_2=0\)</p>
</div>`,
    },
    {
      id: 'komplex',
      widget: 'Komplex',
      sec: '2.10',
      title: 'Komplexe Zahlen in der Gaußschen Zahlenebene',
      nav: 'ℂ',
      explain: String.raw`<p>Eine komplexe Zahl \(z=a+b\,i\) mit \(i^2=-1\) ist ein Punkt \((a,b)\) der Gaußschen Zahlenebene: Realteil nach rechts, Imaginärteil nach oben. Addiert wird wie bei Vektoren, multipliziert mit \(i^2=-1\): \((2+i)(1+1{,}5i)=2+3i+i+1{,}5i^2\) \({}=0{,}5+4i\). Die Konjugierte \(\bar z=a-b\,i\) ist das Spiegelbild an der reellen Achse, und \(z\bar z=a^2+b^2=|z|^2\) ist reell. So dividierst du: \(\frac{z_1}{z_2}=\frac{z_1\bar z_2}{|z_2|^2}\).</p>
<p>In der <b>Polarform</b> \(z=r\,e^{i\varphi}=r(\cos\varphi+i\sin\varphi)\) mit Betrag \(r=|z|=\sqrt{a^2+b^2}\) und Argument \(\varphi=\arg z\) heißt Multiplizieren: Beträge multiplizieren, Winkel addieren. Daraus folgt die Formel von de Moivre \(z^n=r^n e^{in\varphi}\). Die Gleichung \(w^n=z\) hat für \(z\ne 0\) genau \(n\) Lösungen \(w_k=\sqrt[n]{r}\,e^{i(\varphi+2k\pi)/n}\), \(k=0,\dots,n-1\), die Ecken eines regelmäßigen n-Ecks.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh bei „z₁ · z₂“ die Zahl \(z_2\) auf \(i\): Das <span class="c-green">grüne</span> Produkt ist \(z_1\) um 90° gedreht, denn \(|i|=1\) und \(\arg i\) ist 90°.</li>
  <li>Wähle „z̄₁“ und zieh \(z_1\) über die reelle Achse: \(z_1\) und \(\bar z_1\) tauschen die Seiten, auf der Achse fallen sie zusammen.</li>
  <li>Wähle „n-te Wurzeln“, zieh \(z_1\) auf 1 und schieb den Regler „n“: Die Wurzeln bilden ein n-Eck auf dem Einheitskreis.</li>
  <li>Zieh bei „z₁ / z₂“ die Zahl \(z_2\) in den Ursprung: Division durch 0 ist nicht definiert.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(i^2=-1\) &nbsp;·&nbsp; \(|z|=\sqrt{a^2+b^2}\) &nbsp;·&nbsp; \(z\bar z=|z|^2\) &nbsp;·&nbsp; \(\frac{z_1}{z_2}=\frac{z_1\bar z_2}{|z_2|^2}\)</p>
  <p>\(z=r\,e^{i\varphi}\): beim Multiplizieren Beträge multiplizieren, Winkel addieren</p>
  <p>\(z^n=r^n e^{in\varphi}\) &nbsp;·&nbsp; \(w^n=z\ne 0\) hat \(n\) Lösungen \(\sqrt[n]{r}\,e^{i(\varphi+2k\pi)/n}\)</p>
</div>`,
    },
  ],
};
