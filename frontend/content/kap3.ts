import type { Chapter } from './types';

export const kap3: Chapter = {
  id: 'kap3',
  title: 'Kapitel 3 · Lineare Gleichungssysteme und Matrizen',
  nav: '3 LGS & Matrizen',
  lead: String.raw`Jedes lineare Gleichungssystem ist eine Matrixgleichung \(A\mathbf{x}=\mathbf{b}\). Das Gauß-Verfahren löst sie, und wer <mark>die Matrix als Abbildung</mark> sieht, versteht, wann es keine, genau eine oder unendlich viele Lösungen gibt.`,
  topics: [
    {
      id: 'interpolation',
      widget: 'Interpolation',
      sec: '3.1',
      title: 'Motivation: Polynominterpolation',
      nav: 'Interpolation',
      explain: String.raw`<p>Durch drei Punkte mit verschiedenen Stellen \(t\) geht genau ein Polynom \(p(t)=x_0+x_1t+x_2t^2\) vom Grad höchstens 2, meist eine Parabel. Seine Koeffizienten findest du, indem du die Bedingungen \(p(t_i)=p_i\) aufschreibst. Für die Stellen \(t=0,1,2\) entsteht ein <b>lineares Gleichungssystem</b> mit den Unbekannten \(x_0,x_1,x_2\):</p>
<p>\(x_0=p_0\), \(x_0+x_1+x_2=p_1\), \(x_0+2x_1+4x_2=p_2\), in Matrixform \(\begin{pmatrix}1&0&0\\1&1&1\\1&2&4\end{pmatrix}\begin{pmatrix}x_0\\x_1\\x_2\end{pmatrix}=\begin{pmatrix}p_0\\p_1\\p_2\end{pmatrix}\). Beispiel: Die Punkte \((0;\,2)\), \((1;\,1)\), \((2;\,4)\) geben \(x_0=2\), dann \(x_1+x_2=-1\) und \(2x_1+4x_2=2\), also \(x_2=2\), \(x_1=-3\) und \(p(t)=2t^2-3t+2\).</p>
<p>Das ist das Grundmuster des ganzen Kapitels: Eine Frage wie „welche Koeffizienten?“ wird zu \(A\mathbf{x}=\mathbf{b}\). Allgemein geht durch \(n+1\) Punkte mit verschiedenen Stellen genau ein Polynom vom Grad höchstens \(n\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh den mittleren Punkt auf die Höhe 3: Jetzt liegen die drei Punkte auf einer Geraden, \(x_2\) wird 0, und die <span class="c-green">grüne</span> Kurve ist eine Gerade.</li>
  <li>Zieh alle drei Punkte auf dieselbe Höhe: Das Polynom ist konstant.</li>
  <li>Zieh nur den Punkt bei \(t=2\): \(x_1\) und \(x_2\) ändern sich, \(x_0=p_0\) aber nicht.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(n+1\) Punkte mit verschiedenen Stellen \(\Rightarrow\) genau ein Polynom vom Grad \(\le n\)</p>
  <p>Bedingungen \(p(t_i)=p_i\) ergeben ein LGS \(A\mathbf{x}=\mathbf{b}\) für die Koeffizienten</p>
</div>`,
    },
    {
      id: 'abbildung',
      widget: 'Abbildung',
      sec: '3.2 · 3.5',
      title: 'Die Matrix als Abbildung',
      nav: 'Matrix als Abbildung',
      explain: String.raw`<p>Eine \(2\times 2\)-Matrix \(A\) bildet jeden Vektor \(\mathbf{x}\) auf \(A\mathbf{x}\) ab. Die Spalten verraten alles: Die <span class="c-ink">1. Spalte</span> ist das Bild \(A\mathbf{e}_1\) von \(\mathbf{e}_1=(1,0)\), die <span class="c-red">2. Spalte</span> das Bild \(A\mathbf{e}_2\) von \(\mathbf{e}_2=(0,1)\). Wegen \(\mathbf{x}=x_1\mathbf{e}_1+x_2\mathbf{e}_2\) ist \(A\mathbf{x}=x_1A\mathbf{e}_1+x_2A\mathbf{e}_2\) eine Linearkombination der Spalten. Beispiel Scherung: \(\begin{pmatrix}1&1\\0&1\end{pmatrix}\begin{pmatrix}1\\1{,}5\end{pmatrix}=1\begin{pmatrix}1\\0\end{pmatrix}+1{,}5\begin{pmatrix}1\\1\end{pmatrix}\) \({}=\begin{pmatrix}2{,}5\\1{,}5\end{pmatrix}\).</p>
<p>Das Einheitsquadrat wird zum Parallelogramm aus \(A\mathbf{e}_1\) und \(A\mathbf{e}_2\). Seine Fläche ist \(|\det A|\) mit \(\det A=a_{11}a_{22}-a_{12}a_{21}\); ein negatives Vorzeichen heißt, dass die Ebene gespiegelt wird. Bei \(\det A=0\) quetscht \(A\) die Ebene auf eine Gerade oder einen Punkt: Der Rang ist kleiner als 2, \(A\) ist nicht invertierbar.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Klick „▶ abspielen“: Das Gitter geht von der Einheitsmatrix in \(A\) über. Mit dem Regler „Verformung“ hältst du jeden Zwischenstand fest.</li>
  <li>Wähle „Spiegelung“: Das Quadrat wird <span class="c-red">rot</span>, \(\det A=-1\), die Fläche bleibt gleich.</li>
  <li>Wähle „singulär“: Die 2. Spalte ist das Doppelte der ersten, alles landet auf einer Geraden, und \(\det A=0\).</li>
  <li>Bei „Drehung 45°“ zeigt „Eigenrichtungen“ keine Linie: Eine Drehung um 45° lässt keine Richtung fest.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>1. Spalte \(=A\mathbf{e}_1\), 2. Spalte \(=A\mathbf{e}_2\) &nbsp;·&nbsp; \(A\mathbf{x}=x_1A\mathbf{e}_1+x_2A\mathbf{e}_2\)</p>
  <p>\(\det\begin{pmatrix}a&b\\c&d\end{pmatrix}=ad-bc\): Betrag = Flächenfaktor, negativ bei Spiegelung</p>
  <p>\(\det A\ne 0\Leftrightarrow\) Rang 2 \(\Leftrightarrow A\) invertierbar</p>
</div>`,
    },
    {
      id: 'matmul',
      widget: 'MatMul',
      sec: '3.2',
      title: 'Matrixmultiplikation im Falk-Schema',
      nav: 'Falk-Schema',
      explain: String.raw`<p>Das Produkt \(C=A\cdot B\) einer \(k\times m\)-Matrix \(A\) mit einer \(m\times n\)-Matrix \(B\) ist eine \(k\times n\)-Matrix. Es ist nur definiert, wenn \(A\) so viele Spalten hat wie \(B\) Zeilen. Jeder Eintrag entsteht nach „Zeile mal Spalte“: \(c_{ij}=\sum_{r=1}^{m}a_{ir}b_{rj}\) ist das Skalarprodukt der \(i\)-ten Zeile von \(A\) mit der \(j\)-ten Spalte von \(B\).</p>
<p>Im <b>Falk-Schema</b> schreibst du \(B\) rechts oben und \(A\) links unten hin; jeder Eintrag von \(C\) steht dann im Kreuzungspunkt seiner Zeile und Spalte. Beispiel: \(\begin{pmatrix}1&0&3\\-1&1&0\end{pmatrix}\begin{pmatrix}1&0&0\\-1&0&1\\7&4&2\end{pmatrix}\) \({}=\begin{pmatrix}22&12&6\\-2&0&1\end{pmatrix}\), etwa \(c_{11}=1\cdot 1+0\cdot(-1)+3\cdot 7=22\). Vorsicht: Meist ist \(AB\ne BA\), und oft ist \(BA\) gar nicht definiert.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zeig auf einen Eintrag von C: Die passende Zeile von A und Spalte von B werden gelb, und darunter steht die Summe der Produkte.</li>
  <li>Klick „▶ alle Einträge“ und verfolge, wie das Schema Eintrag für Eintrag durchläuft.</li>
  <li>Stell A auf 2 × 3 und die Spaltenzahl von B auf 2: Jetzt wäre auch \(B\cdot A\) definiert, aber als \(3\times 3\)-Matrix, also sicher nicht gleich \(A\cdot B\).</li>
  <li>Klick „neue Zahlen“ und rechne einen Eintrag von C selbst aus, bevor du auf ihn zeigst.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\((k\times m)\cdot(m\times n)=(k\times n)\): Spalten von \(A\) = Zeilen von \(B\)</p>
  <p>\(c_{ij}=\sum_{r=1}^{m}a_{ir}b_{rj}\): \(i\)-te Zeile von \(A\) mal \(j\)-te Spalte von \(B\)</p>
  <p>im Allgemeinen \(AB\ne BA\) &nbsp;·&nbsp; \((AB)^\top=B^\top A^\top\)</p>
</div>`,
    },
    {
      id: 'loesbarkeit',
      widget: 'Loesbarkeit',
      sec: '3.3',
      title: 'Lösbarkeit: keine, genau eine oder unendlich viele',
      nav: 'Lösbarkeit',
      explain: String.raw`<p>Ein LGS \(A\mathbf{x}=\mathbf{b}\) mit \(n\) Unbekannten hat entweder keine, genau eine oder unendlich viele Lösungen. Das entscheiden die Ränge von \(A\) und der erweiterten Matrix \((A|\mathbf{b})\):</p>
<ul>
  <li>\(\operatorname{Rang}(A)\lt\operatorname{Rang}(A|\mathbf{b})\): keine Lösung,</li>
  <li>\(\operatorname{Rang}(A)=\operatorname{Rang}(A|\mathbf{b})=n\): genau eine Lösung,</li>
  <li>\(\operatorname{Rang}(A)=\operatorname{Rang}(A|\mathbf{b})=r\lt n\): unendlich viele, mit \(n-r\) freien Parametern.</li>
</ul>
<p>Im <b>Zeilenbild</b> ist jede Gleichung eine Gerade, die Lösungen sind ihre gemeinsamen Punkte: ein Schnittpunkt, parallele Geraden oder zweimal dieselbe Gerade. Im <b>Spaltenbild</b> fragst du, ob sich \(\mathbf{b}\) aus den Spalten kombinieren lässt, \(x_1\mathbf{a}_1+x_2\mathbf{a}_2=\mathbf{b}\). Beispiel: \(x_1+2x_2=3\) und \(2x_1+4x_2=6\) sind dieselbe Gerade; die Lösungsmenge ist \(\mathbf{x}=(3,0)+t\,(-2,1)\), \(t\in\mathbb{R}\), eine spezielle Lösung plus die Vielfachen eines Kernvektors.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Schalte bei „genau eine“ zwischen „Zeilenbild“ und „Spaltenbild“ um: Dieselbe Lösung \((0,1)\) ist einmal ein Schnittpunkt, einmal das Rezept \(0\cdot\mathbf{a}_1+1\cdot\mathbf{a}_2=\mathbf{b}\).</li>
  <li>Bei „keine“ sind die Geraden parallel. Ändere \(b_2\) von 4 auf 2: Die Geraden fallen zusammen, und \(\operatorname{Rang}(A|\mathbf{b})\) sinkt auf 1.</li>
  <li>Ändere bei „unendlich viele“ nur \(a_{22}\) ein wenig: Aus der <mark>gelben Geraden</mark> wird ein einziger Schnittpunkt.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>keine Lösung \(\Leftrightarrow\operatorname{Rang}(A)\lt\operatorname{Rang}(A|\mathbf{b})\)</p>
  <p>sonst \(n-\operatorname{Rang}(A)\) freie Parameter, bei \(\operatorname{Rang}(A)=n\) also genau eine Lösung</p>
  <p>\(A\) quadratisch: \(\det A\ne 0\Leftrightarrow\) genau eine Lösung für jedes \(\mathbf{b}\)</p>
</div>`,
    },
    {
      id: 'gauss',
      widget: 'Gauss',
      sec: '3.4',
      title: 'Gauß-Verfahren Schritt für Schritt',
      nav: 'Gauß',
      explain: String.raw`<p>Das Gauß-Verfahren bringt die erweiterte Koeffizientenmatrix \((A|\mathbf{b})\) mit drei erlaubten <b>Zeilenumformungen</b> auf Stufenform: zwei Zeilen tauschen, eine Zeile mit einer Zahl \(\ne 0\) multiplizieren, ein Vielfaches einer Zeile zu einer anderen addieren. Keine davon ändert die Lösungsmenge.</p>
<p>Phase 1 läuft vorwärts: In jeder Spalte suchst du ein Pivot \(\ne 0\), holst es nötigenfalls durch Tauschen nach oben und erzeugst darunter Nullen. Die Anzahl der Pivots ist der Rang. Phase 2 (Gauß-Jordan) läuft rückwärts, macht die Pivots zu 1 und räumt auch darüber aus; dann steht die Lösung direkt da. Im Beispiel aus dem Skript mit den Zeilen \((0,1,1\,|\,1)\), \((1,4,2\,|\,2)\), \((1,4,4\,|\,1)\) steht oben links eine 0, also tauschst du \(Z_1\) und \(Z_2\). Danach liefert \(Z_3-Z_1\) die Gleichung \(2x_3=-1\), und rückwärts folgen \(x_3=-\frac12\), \(x_2=\frac32\), \(x_1=-3\).</p>
<p>Dasselbe Verfahren invertiert Matrizen: Aus \((A|I)\) wird \((I|A^{-1})\). Fehlt unterwegs ein Pivot, ist \(A\) singulär.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Lade „Skript 3.4“ und geh mit „Nächster Schritt ▶“ alle sieben Schritte durch: Gelb sind die geänderten Zeilen, <span class="c-red">rot</span> umrandet ist das Pivot.</li>
  <li>Bei „unendlich viele“ bleibt am Ende eine Nullzeile. \(x_3=t\) ist frei, und die Lösung hängt von \(t\) ab.</li>
  <li>„keine Lösung“ endet mit der Zeile \(0=2\), einem Widerspruch.</li>
  <li>Wähle „Inverse (A|I)“ mit „Skript-Inverse“: Im letzten Schritt steht rechts \(A^{-1}\). Brüche wie 1/2 darfst du direkt eintippen.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>erlaubt: Zeilen tauschen, Zeile mal Zahl \(\ne 0\), Vielfaches einer Zeile addieren</p>
  <p>Anzahl der Pivots \(=\operatorname{Rang}(A)\) &nbsp;·&nbsp; Zeile \((0\cdots 0\,|\,c)\) mit \(c\ne 0\): keine Lösung</p>
  <p>Inverse: \((A|I)\) umformen zu \((I|A^{-1})\)</p>
</div>`,
    },
    {
      id: 'determinante',
      widget: 'Determinante',
      sec: '3.5',
      title: 'Determinante: Sarrus und Laplace',
      nav: 'Determinante',
      explain: String.raw`<p>Die Determinante einer quadratischen Matrix ist eine Zahl, die sagt, ob \(A\) invertierbar ist: \(\det A\ne 0\) genau dann, wenn die Zeilen (und die Spalten) linear unabhängig sind. Für \(2\times 2\) ist \(\det A=a_{11}a_{22}-a_{12}a_{21}\).</p>
<p>Für \(3\times 3\) hilft die <b>Regel von Sarrus</b>: Schreib die ersten beiden Spalten noch einmal rechts daneben, addiere die drei Produkte auf den Hauptdiagonalen und ziehe die drei Produkte auf den Nebendiagonalen ab. Für \(A=\begin{pmatrix}1&2&3\\1&2&4\\2&1&2\end{pmatrix}\) ist \(\det A=4+16+3-12-4-4=3\).</p>
<p>Der <b>Laplace-Entwicklungssatz</b> gilt für jede Größe: Entwickelt nach Spalte \(j\) ist \(\det A=\sum_{i}(-1)^{i+j}a_{ij}\det A_{ij}\), wobei \(A_{ij}\) durch Streichen von Zeile \(i\) und Spalte \(j\) entsteht. Nach der 1. Spalte: \(\det A=1\cdot\det\begin{pmatrix}2&4\\1&2\end{pmatrix}-1\cdot\det\begin{pmatrix}2&3\\1&2\end{pmatrix}\) \({}+2\cdot\det\begin{pmatrix}2&3\\2&4\end{pmatrix}\) \({}=0-1+4=3\). Zeilen oder Spalten mit vielen Nullen sparen Arbeit.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Fahr mit der Maus über die sechs Terme: Ihre drei Faktoren leuchten im Schema auf, gelb für plus, <span class="c-red">rot</span> für minus.</li>
  <li>Wähle „Bsp. 2 (det 0)“: Die 3. Spalte ist das Doppelte der ersten, und die sechs Produkte heben sich zu 0 auf.</li>
  <li>Mach bei „Bsp. 1“ die 2. Zeile gleich der ersten, also 1, 2, 3: Die Determinante wird 0.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\det\begin{pmatrix}a&b\\c&d\end{pmatrix}=ad-bc\) &nbsp;·&nbsp; Sarrus: Hauptdiagonalen plus, Nebendiagonalen minus, <b>nur</b> für \(3\times 3\); ab \(4\times 4\) Laplace oder Gauß</p>
  <p>Laplace nach Spalte \(j\): \(\det A=\sum_i(-1)^{i+j}a_{ij}\det A_{ij}\)</p>
  <p>\(\det A\ne 0\Leftrightarrow A\) invertierbar &nbsp;·&nbsp; \(\det(AB)=\det A\cdot\det B\) &nbsp;·&nbsp; \(\det A^\top=\det A\)</p>
</div>`,
    },
    {
      id: 'eigenwerte',
      widget: 'Eigenwerte',
      sec: '3.6',
      title: 'Eigenwerte und Eigenvektoren',
      nav: 'Eigenwerte',
      explain: String.raw`<p>Ein Vektor \(\mathbf{x}\ne\mathbf{0}\) heißt <b>Eigenvektor</b> von \(A\) zum <b>Eigenwert</b> \(\lambda\), wenn \(A\mathbf{x}=\lambda\mathbf{x}\) gilt: \(A\mathbf{x}\) bleibt auf der Geraden durch den Ursprung und \(\mathbf{x}\). Für \(\lambda\lt 0\) kehrt sich die Richtung um, für \(\lambda=0\) ist \(A\mathbf{x}=\mathbf{0}\). Aus \((A-\lambda I)\mathbf{x}=\mathbf{0}\) mit \(\mathbf{x}\ne\mathbf{0}\) folgt die <b>charakteristische Gleichung</b> \(\det(A-\lambda I)=0\), für \(2\times 2\) also \(\lambda^2-(\operatorname{Spur}A)\,\lambda+\det A=0\).</p>
<p>Beispiel 3.6.2: \(A=\begin{pmatrix}1&4\\2&3\end{pmatrix}\) hat \((1-\lambda)(3-\lambda)-8=\lambda^2-4\lambda-5\) \({}=(\lambda-5)(\lambda+1)\), also \(\lambda_1=5\) und \(\lambda_2=-1\). Dazu gehören die Eigenvektoren \((1,1)\) zu \(\lambda_1\) und \((2,-1)\) zu \(\lambda_2\). Probe: \(\lambda_1+\lambda_2=4=\operatorname{Spur}A\) und \(\lambda_1\lambda_2=-5=\det A\).</p>
<h4>Was du siehst</h4>
<ul>
  <li>Der <span class="c-ink">blaue</span> Pfeil ist ein Einheitsvektor \(\mathbf{x}\), der <span class="c-red">rote</span> sein Bild \(A\mathbf{x}\). Die violette Ellipse ist das Bild des Einheitskreises.</li>
  <li>Zeigen beide Pfeile in dieselbe oder die entgegengesetzte Richtung, leuchtet eine <mark>gelbe Eigenrichtung</mark> auf.</li>
</ul>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Dreh \(\mathbf{x}\) von Hand oder mit „▶ Rundlauf“ einmal herum: Bei „Bsp. 3.6.2“ hält der Lauf viermal an, zweimal je Eigenrichtung.</li>
  <li>„Drehung“ hat keine reelle Eigenrichtung: \(\lambda^2+1=0\) hat nur die Lösungen \(\pm i\).</li>
  <li>Bei „Scherung“ ist \(\lambda=1\) doppelt, und trotzdem gibt es nur eine Eigenrichtung.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(A\mathbf{x}=\lambda\mathbf{x}\) mit \(\mathbf{x}\ne\mathbf{0}\) &nbsp;·&nbsp; Eigenwerte aus \(\det(A-\lambda I)=0\)</p>
  <p>Eigenvektoren: Lösungen \(\mathbf{x}\ne\mathbf{0}\) von \((A-\lambda I)\mathbf{x}=\mathbf{0}\)</p>
  <p>\(2\times 2\): \(\lambda_1+\lambda_2=\operatorname{Spur}A\), \(\lambda_1\lambda_2=\det A\)</p>
</div>`,
    },
    {
      id: 'ausgleich',
      widget: 'Ausgleich',
      sec: '3.7',
      title: 'Ausgleichsgerade (Methode der kleinsten Quadrate)',
      nav: 'Ausgleich',
      explain: String.raw`<p>Messpunkte \((t_i,y_i)\), \(i=1,\dots,m\), liegen fast nie exakt auf einer Geraden. Das LGS \(x_1+x_2t_i=y_i\) hat dann mehr Gleichungen als Unbekannte und keine Lösung. Die <b>Methode der kleinsten Quadrate</b> sucht stattdessen die Gerade \(f(t)=x_1+x_2t\), für die die Summe der Fehlerquadrate \(\sum_{i=1}^{m}(y_i-f(t_i))^2=\|A\mathbf{x}-\mathbf{b}\|^2\) am kleinsten ist; \(A\) hat die Zeilen \((1,t_i)\), \(\mathbf{b}\) die Einträge \(y_i\).</p>
<p>Die Lösung erfüllt die <b>Normalengleichung</b> \(A^\top A\,\mathbf{x}=A^\top\mathbf{b}\) (auch: Normalgleichungen), ausgeschrieben \(\begin{pmatrix}m&\sum t_i\\\sum t_i&\sum t_i^2\end{pmatrix}\begin{pmatrix}x_1\\x_2\end{pmatrix}=\begin{pmatrix}\sum y_i\\\sum t_iy_i\end{pmatrix}\). Für die Punkte \((1;\,1)\), \((2;\,3)\), \((3;\,2)\) heißt das \(3x_1+6x_2=6\) und \(6x_1+14x_2=13\), also \(x_2=0{,}5\), \(x_1=1\) und \(f(t)=1+0{,}5\,t\) mit der Fehlerquadratsumme \(0{,}25+1+0{,}25=1{,}5\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh einen Punkt weit nach oben: Die <span class="c-green">grüne</span> Gerade kippt mit, denn große Abweichungen zählen quadratisch.</li>
  <li>Mit „Fehlerquadrate zeigen“ siehst du die <span class="c-red">roten</span> Quadrate, deren Gesamtfläche minimal ist.</li>
  <li>Hak „eigene Gerade“ an und versuch, mit den Reglern „x₁“ und „x₂“ die Fehlerquadratsumme zu unterbieten. Es gelingt nie, bestenfalls bist du gleich gut.</li>
  <li>Klick „letzten Punkt entfernen“, bis zwei Punkte übrig sind: Die Gerade geht exakt durch beide, die Summe ist 0.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>minimiere \(\|A\mathbf{x}-\mathbf{b}\|^2=\sum_i(y_i-x_1-x_2t_i)^2\)</p>
  <p>Normalengleichung \(A^\top A\,\mathbf{x}=A^\top\mathbf{b}\) mit \(A^\top A=\begin{pmatrix}m&\sum t_i\\\sum t_i&\sum t_i^2\end{pmatrix}\), \(A^\top\mathbf{b}=\begin{pmatrix}\sum y_i\\\sum t_iy_i\end{pmatrix}\)</p>
</div>`,
    },
    {
      id: 'iteration',
      widget: 'Iteration',
      sec: '3.8',
      title: 'Jacobi- und Gauß-Seidel-Verfahren',
      nav: 'Jacobi/GS',
      explain: String.raw`<p>Iterative Verfahren starten mit einer Schätzung \(\mathbf{x}^{(0)}\) und verbessern sie Schritt für Schritt, gut für große, dünn besetzte Systeme. Beim <b>Jacobi-Verfahren</b> löst du jede Gleichung nach ihrer Diagonal-Unbekannten auf und setzt die alten Werte ein, für \(2\times 2\): \(x_1^{(k+1)}=\frac{b_1-a_{12}x_2^{(k)}}{a_{11}}\) und \(x_2^{(k+1)}=\frac{b_2-a_{21}x_1^{(k)}}{a_{22}}\). Das <b>Gauß-Seidel-Verfahren</b> verwendet jeden neuen Wert sofort: In der zweiten Formel steht schon \(x_1^{(k+1)}\).</p>
<p>Beispiel: \(4x_1+x_2=6\), \(x_1+3x_2=7\) hat die Lösung \((1;\,2)\). Ab \(\mathbf{x}^{(0)}=(0;\,0)\) liefert Gauß-Seidel \(\mathbf{x}^{(1)}=(1{,}5;\,1{,}83)\) und \(\mathbf{x}^{(2)}\approx(1{,}04;\,1{,}99)\). Konvergenz für jeden Startwert gibt es genau dann, wenn der Spektralradius \(\rho\) der Iterationsmatrix kleiner als 1 ist. Hinreichend dafür ist <b>strikte Diagonaldominanz</b>: In jeder Zeile ist \(|a_{ii}|\) größer als die Summe der Beträge der übrigen Einträge.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh den Startvektor \(\mathbf{x}^{(0)}\) an eine andere Stelle: Bei „diagonaldominant“ landen beide Pfade immer beim <span class="c-green">grünen</span> Punkt.</li>
  <li>Vergleiche bei „langsam“ den Zickzack von Jacobi (<span class="c-ink">blau</span>) mit der Treppe von Gauß-Seidel (<span class="c-red">rot</span>): Gauß-Seidel braucht etwa halb so viele Schritte.</li>
  <li>Wähle „divergiert“ und erhöhe „Schritte k“: Die Pfade laufen weg. Tippst du die Gleichungen vertauscht ein, ist das System diagonaldominant und konvergiert.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Jacobi: nur alte Werte einsetzen &nbsp;·&nbsp; Gauß-Seidel: neue Werte sofort verwenden</p>
  <p>konvergent für jeden Startwert \(\Leftrightarrow\rho\lt 1\); je kleiner \(\rho\), desto schneller</p>
  <p>strikt diagonaldominant \(\Rightarrow\) beide Verfahren konvergieren (nicht umgekehrt)</p>
</div>`,
    },
  ],
};
