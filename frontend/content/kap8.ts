import type { Chapter } from './types';

export const kap8: Chapter = {
  id: 'kap8',
  title: 'Kapitel 8 · Funktionen mehrerer Variablen',
  small: 'Gradient, Tangentialebene, Extrema, Mehrfach- und Kurvenintegrale, Integralsätze',
  nav: '8 Mehrere Variablen',
  lead: String.raw`Eine Funktion \(f(x,y)\) ist ein Gebirge über der Ebene: Der <mark>Gradient zeigt bergauf</mark>, Höhenlinien und Tangentialebenen beschreiben die Form, und Integrale summieren über Flächen, Kurven und Körper.`,
  topics: [
    {
      id: 'mehrdimstetig',
      widget: 'Pfadgrenzwert',
      sec: '8.1',
      title: 'Grenzwerte und Stetigkeit im ℝⁿ',
      nav: 'Stetigkeit',
      explain: String.raw`<p>Im \(\mathbb{R}^2\) kannst du dich einem Punkt auf unendlich vielen Wegen nähern. \(\lim_{(x,y)\to(x_0,y_0)}f(x,y)=g\) heißt: Für <b>jede</b> Folge \((x_n,y_n)\to(x_0,y_0)\) mit \((x_n,y_n)\ne(x_0,y_0)\) gilt \(f(x_n,y_n)\to g\). \(f\) ist stetig in \((x_0,y_0)\), wenn dieser Grenzwert existiert und gleich \(f(x_0,y_0)\) ist.</p>
<p>Für Unstetigkeit genügen zwei Wege mit verschiedenen Grenzwerten. Beispiel \(f(x,y)=\frac{xy}{x^2+y^2}\), \(f(0,0)=0\): Auf der Geraden \(y=mx\) ist \(f=\frac{mx^2}{x^2+m^2x^2}=\frac{m}{1+m^2}\), also 0 für \(m=0\), aber \(\frac{1}{2}\) für \(m=1\). Auch wenn alle Geraden denselben Wert liefern, kann eine Parabel einen anderen geben.</p>
<p>Stetigkeit zeigst du durch eine Abschätzung: Wegen \(x^2\le x^2+y^4\) ist \(\left|\frac{x^2y^2}{x^2+y^4}\right|\le y^2\to 0\). Im Bild ist \(f\) eingefärbt (<span class="c-red">rot</span> positiv, <span class="c-ink">blau</span> negativ); die <span class="c-green">grünen</span> Punkte liegen auf dem Weg.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Bei „xy / (x² + y²)“ mit „Gerade y = m·x“: Stell „m“ auf 1, dann auf 0 und −1. Die Zeile „f(Weg(t))“ ist jeweils konstant 0,5, 0 bzw. −0,5.</li>
  <li>Wähle „xy² / (x² + y⁴)“: Jede Gerade liefert den Grenzwert 0. Schalte auf „Parabel x = m·y²“ mit \(m=1\): Jetzt ist der Wert überall 0,5.</li>
  <li>Wähle „x²y² / (x² + y⁴)“ und probiere beide Wege mit verschiedenen „m“: Der Grenzwert ist immer 0, die Funktion ist stetig.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(f\) stetig in \(p\) \(\Leftrightarrow\) \(f(p_n)\to f(p)\) für jede Folge \(p_n\to p\)</p>
  <p>zwei Wege mit verschiedenen Grenzwerten \(\Rightarrow\) kein Grenzwert &nbsp;·&nbsp; gleiche Werte auf allen Geraden beweisen nichts</p>
  <p>Stetigkeit zeigen: abschätzen, etwa \(|f(x,y)|\le y^2\to 0\), oder Polarkoordinaten einsetzen</p>
</div>`,
    },
    {
      id: 'gradient',
      widget: 'Gradient',
      sec: '8.2',
      title: 'Partielle Ableitungen, Gradient, Richtungsableitung',
      nav: 'Gradient',
      explain: String.raw`<p>Die <b>partielle Ableitung</b> \(f_x=\frac{\partial f}{\partial x}\) leitest du nach \(x\) ab und hältst \(y\) fest; \(f_y\) entsprechend. Zusammen bilden sie den <b>Gradienten</b> \(\nabla f=(f_x,f_y)\). Die Ableitung in Richtung eines Einheitsvektors \(\mathbf{v}\) ist die <b>Richtungsableitung</b> \(\partial_{\mathbf{v}}f=\nabla f\cdot\mathbf{v}=|\nabla f|\cos\varphi\) mit dem Winkel \(\varphi\) zwischen \(\mathbf{v}\) und \(\nabla f\).</p>
<p>In Richtung von \(\nabla f\) steigt \(f\) also am stärksten, mit der Steigung \(|\nabla f|\); senkrecht dazu ist \(\partial_{\mathbf{v}}f=0\), dort verläuft die Höhenlinie.</p>
<p>Beispiel \(f(x,y)=x^2+2xy\) im Punkt \((1;1)\): \(f_x=2x+2y=4\), \(f_y=2x=2\), also \(\nabla f=(4;2)\) mit \(|\nabla f|=\sqrt{20}\approx 4{,}472\). Für \(\mathbf{v}=\frac{1}{\sqrt{2}}(1;-1)\) ist \(\partial_{\mathbf{v}}f=\frac{4-2}{\sqrt{2}}\approx 1{,}414\). Im Bild ist \(\nabla f\) der <span class="c-green">grüne</span> Pfeil.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Beim Start steht „Richtung v“ auf 315°: Die Anzeige zeigt \(\partial_{\mathbf{v}}f\approx 1{,}4142\). Dreh auf 27°, fast parallel zu \(\nabla f\): Jetzt ist \(\partial_{\mathbf{v}}f\) fast \(|\nabla f|=4{,}4721\).</li>
  <li>Wähle „x^2 + y^2“ und stell „Richtung v“ auf 135°: Im Punkt \((1;1)\) ist \(\nabla f=(2;2)\), und es erscheint „v steht senkrecht auf ∇f: Du läufst entlang der Höhenlinie.“</li>
  <li>Zieh bei „x^2 + y^2“ den Punkt in den Ursprung: Der Gradient wird 0, jede Richtungsableitung verschwindet.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\nabla f=(f_x,f_y)\) &nbsp;·&nbsp; \(f_x\): nach \(x\) ableiten, \(y\) festhalten</p>
  <p>Richtungsableitung mit \(|\mathbf{v}|=1\): \(\partial_{\mathbf{v}}f=\nabla f\cdot\mathbf{v}=|\nabla f|\cos\varphi\)</p>
  <p>\(\nabla f\) zeigt in Richtung des steilsten Anstiegs (Steigung \(|\nabla f|\)) und steht senkrecht auf den Höhenlinien</p>
</div>`,
    },
    {
      id: 'tangentialebene',
      widget: 'Tangentialebene',
      sec: '8.3',
      title: 'Tangentialebene und totales Differenzial',
      nav: 'Tangentialebene',
      explain: String.raw`<p>Ist \(f\) differenzierbar, schmiegt sich im Punkt \((x_0,y_0)\) eine Ebene an die Fläche \(z=f(x,y)\) an, die <b>Tangentialebene</b> \(z=f(x_0,y_0)+f_x(x_0,y_0)\,(x-x_0)\) \({}+f_y(x_0,y_0)\,(y-y_0)\). Ein Normalenvektor ist \((f_x,f_y,-1)\). Das <b>totale Differenzial</b> \(df=f_x\,dx+f_y\,dy\) beschreibt, um wie viel sich \(f\) bei kleinen Änderungen \(dx\), \(dy\) ungefähr ändert: \(\Delta f\approx df\).</p>
<p>Beispiel \(f(x,y)=\frac{x^2}{2}+\frac{xy}{2}\) in \((1;0{,}5)\): \(f=0{,}75\), \(f_x=x+\frac{y}{2}=1{,}25\), \(f_y=\frac{x}{2}=0{,}5\). Die Tangentialebene ist \(z=0{,}75+1{,}25(x-1)+0{,}5(y-0{,}5)\) \({}=1{,}25x+0{,}5y-0{,}75\). Mit \(dx=dy=0{,}1\) ist \(df=0{,}175\); genau ändert sich \(f\) um \(0{,}185\).</p>
<p>Im Bild liegt die Ebene auf der Fläche, der <span class="c-red">rote</span> Punkt ist der Berührpunkt, der <span class="c-green">grüne</span> Pfeil die Normale (nach oben gedreht).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Am Start (\(x_0=1\), \(y_0=0{,}5\)) zeigt „t(x, y)“ genau die Ebene aus dem Beispiel.</li>
  <li>Wähle „x^2 + y^2“ und stell „x₀“ und „y₀“ auf 0: Die Ebene ist waagerecht, die Normale senkrecht, denn dort ist \(\nabla f=\mathbf{0}\).</li>
  <li>Wähle „(x^2 - y^2)/2“ im Ursprung: Die Ebene ist wieder waagerecht, aber die Fläche liegt in x-Richtung darüber und in y-Richtung darunter, ein Sattel.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Tangentialebene: \(z=f(x_0,y_0)+f_x(x_0,y_0)\,(x-x_0)\) \({}+f_y(x_0,y_0)\,(y-y_0)\)</p>
  <p>Normalenvektor \((f_x,f_y,-1)\) &nbsp;·&nbsp; totales Differenzial \(df=f_x\,dx+f_y\,dy\), \(\Delta f\approx df\)</p>
</div>`,
    },
    {
      id: 'newton2d',
      widget: 'Newton2D',
      sec: '8.4',
      title: 'Jacobi-Matrix und mehrdimensionales Newton-Verfahren',
      nav: 'Newton 2D',
      explain: String.raw`<p>Für ein System \(f_1(x,y)=0\), \(f_2(x,y)=0\) ersetzt Newton beide Funktionen durch ihre Tangentialebenen. Die Ableitung ist die <b>Jacobi-Matrix</b> \(J=\begin{pmatrix}\partial f_1/\partial x & \partial f_1/\partial y\\ \partial f_2/\partial x & \partial f_2/\partial y\end{pmatrix}\). Ein Schritt löst das lineare System \(J(\mathbf{x}^{(k)})\,\Delta\mathbf{x}=-\mathbf{f}(\mathbf{x}^{(k)})\) und setzt \(\mathbf{x}^{(k+1)}=\mathbf{x}^{(k)}+\Delta\mathbf{x}\). Nahe einer Lösung mit \(\det J\ne 0\) konvergiert das quadratisch.</p>
<p>Beispiel Kreis und Gerade: \(f_1=x^2+y^2-4\), \(f_2=x-y\), also \(J=\begin{pmatrix}2x & 2y\\ 1 & -1\end{pmatrix}\). Im Startpunkt \((2{,}5;0{,}5)\) ist \(\mathbf{f}=(2{,}5;2)\); \(\begin{pmatrix}5 & 1\\ 1 & -1\end{pmatrix}\Delta\mathbf{x}=-\begin{pmatrix}2{,}5\\ 2\end{pmatrix}\) gibt \(\Delta\mathbf{x}=(-0{,}75;1{,}25)\), also \((1{,}75;1{,}75)\), auf dem Weg zu \((\sqrt{2};\sqrt{2})\).</p>
<p>Im Bild ist die Nulllinie von \(f_1\) <span class="c-ink">blau</span>, die von \(f_2\) <span class="c-red">rot</span>, die Schritte sind <span class="c-green">grüne</span> Pfeile.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Stell bei „Kreis und Gerade“ den Regler „Schritte“ von 4 auf 5: Erst dann ist der Schnittpunkt \((1{,}414214;1{,}414214)\) erreicht. In „‖f(x⁽ᵏ⁾)‖“ verdoppelt sich der Exponent etwa.</li>
  <li>Zieh den Startpunkt nach \((1;-1)\): Dort ist \(\det J=-2x-2y=0\), und es kommt „Jacobi-Matrix singulär: Abbruch.“</li>
  <li>Wähle „zwei Parabeln“: Es gibt vier Schnittpunkte, \((0;-1)\), \((-1;0)\) und zwei auf \(y=x\). Welchen du erreichst, hängt vom Start ab.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Jacobi-Matrix: Zeile \(i\) enthält die partiellen Ableitungen von \(f_i\)</p>
  <p>Newton-Schritt: \(J(\mathbf{x}^{(k)})\,\Delta\mathbf{x}=-\mathbf{f}(\mathbf{x}^{(k)})\), \(\mathbf{x}^{(k+1)}=\mathbf{x}^{(k)}+\Delta\mathbf{x}\)</p>
  <p>quadratische Konvergenz nahe einer Lösung mit \(\det J\ne 0\)</p>
</div>`,
    },
    {
      id: 'fehlerrechnung',
      widget: 'Fehler',
      sec: '8.5',
      title: 'Mittelwert, Standardabweichung, Fehlerfortpflanzung',
      nav: 'Fehlerrechnung',
      explain: String.raw`<p>Aus \(n\) Messwerten \(x_1,\dots,x_n\) bildest du den <b>Mittelwert</b> \(\bar{x}=\frac{1}{n}\sum x_i\) und die <b>Standardabweichung</b> \(\sigma=\sqrt{\frac{1}{n-1}\sum(x_i-\bar{x})^2}\) (Streuung eines Einzelwerts). Der Mittelwert ist genauer, sein <b>Standardfehler</b> ist \(\Delta\bar{x}=\frac{\sigma}{\sqrt{n}}\), und du gibst \(x=\bar{x}\pm\Delta\bar{x}\) an.</p>
<p>Hängt \(z=f(x,y)\) von Messgrößen ab, pflanzen sich deren Fehler fort; nach dem totalen Differenzial ist der Größtfehler \(\Delta z\approx\left|f_x\right|\Delta x+\left|f_y\right|\Delta y\). Beispiel Rechteck \(A=a\,b\) mit \(a=4\pm 0{,}05\), \(b=2{,}5\pm 0{,}05\): \(\Delta A=2{,}5\cdot 0{,}05+4\cdot 0{,}05=0{,}325\), also \(A=10\pm 0{,}325\). Bei Produkten addieren sich die relativen Fehler: 1,25 % + 2 % = 3,25 %.</p>
<p>Im Bild ist \(\bar{x}\) die <span class="c-red">rote</span> Linie, der <span class="c-ink">blaue</span> Streifen zeigt \(\bar{x}\pm\sigma\), der gelbe \(\bar{x}\pm\Delta\bar{x}\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Die Start-Messreihe gibt „Ergebnis: x = 12,2625 ± 0,0653“. Hänge in „Messreihe (Leerzeichen getrennt)“ den Ausreißer 13.5 an: \(\sigma\) springt von 0,185 auf 0,447.</li>
  <li>Schreib die Start-Messreihe zweimal hintereinander: \(\sigma\) bleibt fast gleich, der „Standardfehler Δx̄“ sinkt von 0,0653 auf 0,0446, etwa um den Faktor \(\sqrt{2}\).</li>
  <li>Wähle „Pendel g = 4π² l / T²“: \(T\) geht quadratisch ein, sein relativer Fehler zählt doppelt; zusammen rund 1,5 %.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\bar{x}=\frac{1}{n}\sum_{i=1}^{n}x_i\) &nbsp;·&nbsp; \(\sigma=\sqrt{\frac{1}{n-1}\sum_{i=1}^{n}(x_i-\bar{x})^2}\) &nbsp;·&nbsp; \(\Delta\bar{x}=\frac{\sigma}{\sqrt{n}}\)</p>
  <p>Ergebnis: \(x=\bar{x}\pm\Delta\bar{x}\)</p>
  <p>Fehlerfortpflanzung: \(\Delta z\approx\left|\frac{\partial f}{\partial x}\right|\Delta x+\left|\frac{\partial f}{\partial y}\right|\Delta y\) &nbsp;·&nbsp; bei Produkten addieren sich relative Fehler</p>
</div>`,
    },
    {
      id: 'extrema2d',
      widget: 'Extrema2D',
      sec: '8.6',
      title: 'Extremwerte: stationäre Punkte und Hesse-Matrix',
      nav: 'Extrema',
      explain: String.raw`<p>An einem lokalen Extremum im Inneren ist die Tangentialebene waagerecht: \(\nabla f=\mathbf{0}\). Solche Punkte heißen <b>stationär</b>. Ob Minimum, Maximum oder Sattel, entscheidet die <b>Hesse-Matrix</b> der zweiten Ableitungen \(H=\begin{pmatrix}f_{xx} & f_{xy}\\ f_{xy} & f_{yy}\end{pmatrix}\):</p>
<ul>
  <li>\(\det H\gt 0\) und \(f_{xx}\gt 0\): Minimum; \(\det H\gt 0\) und \(f_{xx}\lt 0\): Maximum,</li>
  <li>\(\det H\lt 0\): Sattelpunkt, \(\det H=0\): keine Aussage.</li>
</ul>
<p>Gleichwertig: Beide Eigenwerte von \(H\) positiv heißt Minimum, beide negativ Maximum, verschiedene Vorzeichen Sattel. Beispiel \(f=x^3-3x+y^2\): \(f_x=3x^2-3=0\) und \(f_y=2y=0\) geben \((1;0)\) und \((-1;0)\). Mit \(H=\begin{pmatrix}6x & 0\\ 0 & 2\end{pmatrix}\) ist \((1;0)\) ein Minimum (\(\det H=12\)) und \((-1;0)\) ein Sattel (\(\det H=-12\)). Im Bild sind Minima <span class="c-green">grün</span> und Maxima <span class="c-red">rot</span> markiert.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „x^3 - 3x + y^2“ und vergleiche die Tabelle mit dem Beispiel: In „Hesse H“ steht \(f_{xx}=6\) bzw. \(-6\), daneben \(f_{yy}=2\).</li>
  <li>Wähle „x^4 + y^4 - 4xy“: Minima in \((1;1)\) und \((-1;-1)\), dazwischen ein „Sattel“ in \((0;0)\) mit \(\det H=-16\).</li>
  <li>Wähle „sin(x) cos(y)“: Maximum in \((\frac{\pi}{2};0)\), Minimum in \((-\frac{\pi}{2};0)\), dazwischen Sattelpunkte auf der y-Achse. Die Spalte „Eigenwerte“ zeigt die Vorzeichen.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>notwendig (innerer Punkt): \(\nabla f(x_0,y_0)=\mathbf{0}\) &nbsp;·&nbsp; \(H=\begin{pmatrix}f_{xx} & f_{xy}\\ f_{xy} & f_{yy}\end{pmatrix}\)</p>
  <p>\(\det H\gt 0\), \(f_{xx}\gt 0\): Minimum &nbsp;·&nbsp; \(\det H\gt 0\), \(f_{xx}\lt 0\): Maximum &nbsp;·&nbsp; \(\det H\lt 0\): Sattel &nbsp;·&nbsp; \(\det H=0\): keine Aussage</p>
</div>`,
    },
    {
      id: 'ausgleich2',
      sec: '8.7',
      title: 'Ausgleichsrechnung als Extremwertaufgabe',
      nav: 'Ausgleich',
      explain: String.raw`<p>Gegeben sind Messpunkte \((x_i;y_i)\), \(i=1,\dots,n\), gesucht ist die Gerade \(y=a+b\,x\) mit Achsenabschnitt \(a\) und Steigung \(b\), die am besten passt. Ihre Parameter \(a\) und \(b\) sind die Variablen einer Funktion zweier Veränderlicher: der Summe der Fehlerquadrate \(F(a,b)=\sum_{i=1}^{n}\left(y_i-a-b\,x_i\right)^2\). Gesucht ist ihr Minimum.</p>
<p>Notwendig ist \(\nabla F=\mathbf{0}\). Aus \(F_a=-2\sum\left(y_i-a-b\,x_i\right)=0\) und \(F_b=-2\sum x_i\left(y_i-a-b\,x_i\right)=0\) werden die <b>Normalgleichungen</b> \(a\,n+b\sum x_i=\sum y_i\) und \(a\sum x_i+b\sum x_i^2=\sum x_i y_i\). Die Hesse-Matrix \(2\begin{pmatrix}n & \sum x_i\\ \sum x_i & \sum x_i^2\end{pmatrix}\) ist positiv definit, sobald nicht alle \(x_i\) gleich sind; die Lösung ist also wirklich das Minimum.</p>
<p>Beispiel mit den Punkten \((0;1)\), \((1;2)\), \((2;2)\): \(\sum x_i=3\), \(\sum x_i^2=5\), \(\sum y_i=5\), \(\sum x_i y_i=6\). Aus \(3a+3b=5\) und \(3a+5b=6\) folgt \(b=0{,}5\) und \(a=\frac{7}{6}\approx 1{,}167\). Die Abweichungen \(-\frac{1}{6}\), \(\frac{1}{3}\), \(-\frac{1}{6}\) summieren sich zu 0.</p>
<p>In <a href="/visualisierungen/kap3#ausgleich">Kapitel 3</a> hieß dieselbe Gerade \(f(t)=x_1+x_2t\) und kam aus der Normalengleichung \(A^{\top}A\,\mathbf{x}=A^{\top}\mathbf{b}\); mit \(x_1=a\) und \(x_2=b\) sind das genau die beiden Gleichungen oben, und hier siehst du, warum ihre Lösung das Minimum ist. Genauso geht es für jedes Modell, das linear in seinen Parametern ist, etwa eine Parabel.</p>
<div class="merke"><span class="tag">Merke</span>
  <p>Gerade \(y=a+b\,x\): \(F(a,b)=\sum_{i=1}^{n}\left(y_i-a-b\,x_i\right)^2\to\min\)</p>
  <p>Normalgleichungen: \(a\,n+b\sum x_i=\sum y_i\) &nbsp;·&nbsp; \(a\sum x_i+b\sum x_i^2=\sum x_i y_i\)</p>
  <p>Hesse-Matrix positiv definit (nicht alle \(x_i\) gleich) \(\Rightarrow\) Minimum</p>
</div>`,
    },
    {
      id: 'doppelintegral',
      widget: 'Normalbereich',
      sec: '8.8.1–8.8.2',
      title: 'Doppelintegrale, Fubini und Normalbereiche',
      nav: 'Doppelintegral',
      explain: String.raw`<p>Das Doppelintegral \(\iint_B f\,dA\) summiert \(f\) über eine Fläche \(B\); für \(f=1\) ist es der Flächeninhalt, für \(f\ge 0\) das Volumen unter der Fläche \(z=f(x,y)\). Du rechnest es als zwei gewöhnliche Integrale nacheinander. Auf einem Rechteck \([a,b]\times[c,d]\) ist die Reihenfolge nach dem <b>Satz von Fubini</b> egal (für stetiges \(f\)).</p>
<p>Ein <b>Normalbereich</b> ist durch \(a\le x\le b\) und \(g_1(x)\le y\le g_2(x)\) gegeben. Dann integrierst du innen über \(y\) von \(g_1(x)\) bis \(g_2(x)\), mit festem \(x\), und außen über \(x\) von \(a\) bis \(b\). Innen dürfen die Grenzen von \(x\) abhängen, außen stehen nur Zahlen.</p>
<p>Beispiel Dreieck \(0\le x\le 2\), \(0\le y\le x\) mit \(f=x+y\): innen \(\int_0^x(x+y)\,dy=x^2+\frac{x^2}{2}=\frac{3}{2}x^2\), außen \(\int_0^2\frac{3}{2}x^2\,dx=4\). Im Bild ist \(g_1\) <span class="c-red">rot</span>, \(g_2\) <span class="c-ink">blau</span>, und der <span class="c-green">grüne</span> Streifen zeigt, worüber das innere Integral läuft.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „Dreieck, f = x + y“ und zieh „Streifen bei x“ in die Mitte: Bei \(x=1\) zeigt „inneres Integral“ den Wert \(\frac{3}{2}\), wie \(\frac{3}{2}x^2\) sagt.</li>
  <li>Wähle „Rechteck [1,2]×[2,4], f = xy“: Das innere Integral ist \(\int_2^4 xy\,dy=6x\), das äußere \(\int_1^2 6x\,dx=9\).</li>
  <li>Wähle „Einheitskreis, f = 1“: In der Mitte ist das innere Integral 2, die Länge der Sehne. Die numerische Näherung 3,1411 liegt knapp unter dem exakten Wert π, weil \(\sqrt{1-x^2}\) am Rand senkrecht abfällt.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Normalbereich \(a\le x\le b\), \(g_1(x)\le y\le g_2(x)\): \(\iint_B f\,dA=\int_a^b\left(\int_{g_1(x)}^{g_2(x)}f(x,y)\,dy\right)dx\)</p>
  <p>innen variable Grenzen, außen nur Zahlen &nbsp;·&nbsp; Rechteck: Reihenfolge egal (Fubini) &nbsp;·&nbsp; \(f=1\) liefert den Flächeninhalt</p>
</div>`,
    },
    {
      id: 'koordinaten',
      widget: 'Koordinaten',
      sec: '8.8.3',
      title: 'Polar-, Zylinder- und Kugelkoordinaten',
      nav: 'Koordinaten',
      explain: String.raw`<p>Kreise, Zylinder und Kugeln beschreibst du einfacher mit Abstand und Winkeln. <b>Polarkoordinaten</b>: \(x=r\cos\varphi\), \(y=r\sin\varphi\). <b>Zylinderkoordinaten</b> nehmen die Höhe \(z\) dazu. <b>Kugelkoordinaten</b>: \(x=r\cos\varphi\sin\psi\), \(y=r\sin\varphi\sin\psi\), \(z=r\cos\psi\) mit \(0\le\varphi\lt 2\pi\) und dem Winkel \(\psi\in[0,\pi]\) zur z-Achse.</p>
<p>Beim Integrieren kommt der Betrag der Funktionaldeterminante als Faktor ins Flächen- bzw. Volumenelement: \(dA=r\,dr\,d\varphi\), zylindrisch \(dV=r\,dr\,d\varphi\,dz\), in Kugelkoordinaten \(dV=r^2\sin\psi\,dr\,d\varphi\,d\psi\). Ein Schritt \(d\varphi\) ist weit außen eben länger als nahe der Achse.</p>
<p>Beispiel Kugel mit Radius \(R\): \(V=\int_0^R\int_0^{2\pi}\int_0^{\pi}r^2\sin\psi\,d\psi\,d\varphi\,dr\) \({}=\frac{R^3}{3}\cdot 2\pi\cdot 2=\frac{4}{3}\pi R^3\). Im Bild ist der Punkt <span class="c-red">rot</span> und das Volumenelement <span class="c-green">grün</span>.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Beim Start (\(r=1{,}8\), \(\varphi=40°\), \(\psi=60°\)) zeigt „Punkt (x; y; z)“ die Werte \((1{,}194;1{,}002;0{,}9)\); rechne \(z=1{,}8\cos 60°=0{,}9\) nach.</li>
  <li>Stell „r“ von 1 auf 2: Die Näherung \(r^2\sin\psi\cdot d^3\) für das grüne Element vervierfacht sich.</li>
  <li>Schieb „ψ“ gegen 5°: Nahe der z-Achse schrumpft das Element mit \(\sin\psi\).</li>
  <li>Wechsle zu „Zylinderkoordinaten“: Der dritte Regler heißt jetzt „z“, und im Element steht nur noch der Faktor \(r\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Polar: \(x=r\cos\varphi\), \(y=r\sin\varphi\), \(dA=r\,dr\,d\varphi\)</p>
  <p>Zylinder: \((r\cos\varphi,\ r\sin\varphi,\ z)\), \(dV=r\,dr\,d\varphi\,dz\)</p>
  <p>Kugel: \((r\cos\varphi\sin\psi,\ r\sin\varphi\sin\psi,\ r\cos\psi)\), \(dV=r^2\sin\psi\,dr\,d\varphi\,d\psi\), \(0\le\psi\le\pi\)</p>
</div>`,
    },
    {
      id: 'kurvenintegral',
      widget: 'Kurvenintegral',
      sec: '8.8.5',
      title: 'Kurvenintegrale und Potentialfelder',
      nav: 'Kurvenintegral',
      explain: String.raw`<p>Längs eines Weges \(C\) mit Parameter \(\mathbf{u}(t)\), \(t_0\le t\le t_1\), integrierst du ein Vektorfeld \(\mathbf{f}\) so: \(\int_C\mathbf{f}\cdot d\mathbf{s}=\int_{t_0}^{t_1}\mathbf{f}(\mathbf{u}(t))\cdot\mathbf{u}'(t)\,dt\). Das ist die Arbeit längs des Weges; rückwärts gelaufen wechselt das Vorzeichen.</p>
<p>Ist \(\mathbf{f}=\nabla\varphi\) ein <b>Gradientenfeld</b> mit Potential \(\varphi\), hängt das Integral nur von Anfang und Ende ab: \(\int_C\mathbf{f}\cdot d\mathbf{s}=\varphi(B)-\varphi(A)\), und über jeden geschlossenen Weg ist es 0. Ist \(\mathbf{f}\) stetig differenzierbar auf einem einfach zusammenhängenden Gebiet, gibt es ein Potential genau dann, wenn \(\operatorname{rot}\mathbf{f}=\frac{\partial f_2}{\partial x}-\frac{\partial f_1}{\partial y}=0\) ist.</p>
<p>Beispiel \(\mathbf{f}=(y^2,2xy)\): \(\operatorname{rot}\mathbf{f}=2y-2y=0\), \(\varphi=xy^2\). Von \(A=(-1{,}5;-1)\) nach \(B=(1{,}5;1)\) ist das Integral auf jedem Weg \(1{,}5-(-1{,}5)=3\). Im Bild ist \(A\) <span class="c-ink">blau</span> und \(B\) <span class="c-red">rot</span>.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Bei „(y², 2xy)“: Vergleiche „Strecke A → B“ mit „Bogen A → B“. Beide Male kommt 3 heraus, und die Zeile „Potential“ zeigt \(\varphi(B)-\varphi(A)\).</li>
  <li>Wähle „(−y, x)“ mit „Kreis (geschlossen)“: Hier ist \(\operatorname{rot}\mathbf{f}=2\), der Kreis liefert \(2\pi r^2\), bei „Radius“ 1 also 6,2832, wo auch immer sein Mittelpunkt liegt.</li>
  <li>Wähle „(−y, x)/(x² + y²)“: Obwohl \(\operatorname{rot}\mathbf{f}=0\), gibt der Kreis um den Ursprung \(2\pi\). Liegt der Ursprung außerhalb, ist es 0.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\int_C\mathbf{f}\cdot d\mathbf{s}=\int_{t_0}^{t_1}\mathbf{f}(\mathbf{u}(t))\cdot\mathbf{u}'(t)\,dt\)</p>
  <p>\(\mathbf{f}=\nabla\varphi\) \(\Rightarrow\) \(\int_C\mathbf{f}\cdot d\mathbf{s}=\varphi(B)-\varphi(A)\), geschlossen \(\oint\mathbf{f}\cdot d\mathbf{s}=0\)</p>
  <p>einfach zusammenhängendes Gebiet: Potential \(\Leftrightarrow\) \(\operatorname{rot}\mathbf{f}=0\)</p>
</div>`,
    },
    {
      id: 'greengauss',
      widget: 'GreenGauss',
      sec: '8.8.6',
      title: 'Integralsätze in der Ebene: Green und Gauß',
      nav: 'Green/Gauß',
      explain: String.raw`<p>Die Integralsätze verbinden ein Randintegral über \(\partial B\) mit einem Doppelintegral über \(B\); der Rand läuft gegen den Uhrzeigersinn.</p>
<p><b>Satz von Green:</b> Die Zirkulation ist das Integral der Wirbelstärke, \(\oint_{\partial B}\mathbf{f}\cdot d\mathbf{s}=\iint_B\operatorname{rot}\mathbf{f}\,dA\) mit \(\operatorname{rot}\mathbf{f}=\frac{\partial f_2}{\partial x}-\frac{\partial f_1}{\partial y}\). <b>Satz von Gauß:</b> Der Fluss nach außen ist das Integral der Quellstärke, \(\oint_{\partial B}\mathbf{f}\cdot\mathbf{n}\,ds=\iint_B\operatorname{div}\mathbf{f}\,dA\) mit \(\operatorname{div}\mathbf{f}=\frac{\partial f_1}{\partial x}+\frac{\partial f_2}{\partial y}\) und der äußeren Normalen \(\mathbf{n}\).</p>
<p>Beispiel \(\mathbf{f}=(-2xy,x)\) auf dem Einheitsquadrat: \(\operatorname{rot}\mathbf{f}=1+2x\), also \(\iint_B(1+2x)\,dA=2\). Auf dem Rand tragen nur die rechte Seite (1) und die obere Seite (1) bei. Mit \(\mathbf{f}=(-y,x)\), also \(\operatorname{rot}\mathbf{f}=2\), folgt die Flächenformel \(A=\frac{1}{2}\oint(x\,dy-y\,dx)\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Bei „(−2xy, x) (Skript Green)“ auf „Einheitsquadrat“: Beide Seiten von „Green:“ zeigen 2.</li>
  <li>Wähle „(2xy, x) (Skript Gauß)“ und „div f zeigen“: \(\operatorname{div}\mathbf{f}=2y\), Fluss und Doppelintegral sind 1.</li>
  <li>Wähle „(−y, x) (Wirbel)“ mit „Kreis“: Die Zirkulation ist \(2\pi r^2\), das Doppelte der Fläche, der Fluss ist 0. Bei „(x, y) (Quelle)“ ist es genau umgekehrt.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Green: \(\oint_{\partial B}\mathbf{f}\cdot d\mathbf{s}=\iint_B\left(\frac{\partial f_2}{\partial x}-\frac{\partial f_1}{\partial y}\right)dA\), Rand gegen den Uhrzeigersinn</p>
  <p>Gauß in der Ebene: \(\oint_{\partial B}\mathbf{f}\cdot\mathbf{n}\,ds=\iint_B\left(\frac{\partial f_1}{\partial x}+\frac{\partial f_2}{\partial y}\right)dA\), \(\mathbf{n}\) äußere Normale</p>
  <p>Fläche: \(A=\frac{1}{2}\oint_{\partial B}(x\,dy-y\,dx)\)</p>
</div>`,
    },
    {
      id: 'integralsaetze3d',
      widget: 'Halbkugel',
      sec: '8.8.7–8.8.8',
      title: 'Oberflächenintegrale, Gauß und Stokes im Raum',
      nav: 'Gauß/Stokes 3D',
      explain: String.raw`<p>Eine Fläche \(S\) im Raum ist durch \(\Phi(u,v)\) parametrisiert; \(\Phi_u\times\Phi_v\) ist ein Normalenvektor und misst die Flächenverzerrung. Der Fluss eines Feldes durch \(S\) ist \(\iint_S\mathbf{f}\cdot d\mathbf{o}=\iint\mathbf{f}(\Phi(u,v))\cdot\left(\Phi_u\times\Phi_v\right)du\,dv\).</p>
<p><b>Satz von Gauß:</b> Der Fluss durch eine geschlossene Fläche nach außen ist \(\iiint_V\operatorname{div}\mathbf{f}\,dV\). <b>Satz von Stokes:</b> \(\iint_S\operatorname{rot}\mathbf{f}\cdot d\mathbf{o}=\oint_{\partial S}\mathbf{f}\cdot d\mathbf{s}\), Randumlauf und Normale nach der Rechte-Hand-Regel.</p>
<p>Beispiel obere Halbkugel mit Radius 2 und \(\mathbf{f}=(x,y,z)\): \(\operatorname{div}\mathbf{f}=3\), also \(3\cdot\frac{2}{3}\pi\cdot 2^3=16\pi\). Auf der Kuppel ist \(\mathbf{f}\cdot\mathbf{n}=2\), der Fluss \(2\cdot 8\pi\), der Boden gibt 0. Im Bild sind die Normalen <span class="c-green">grün</span> und die Feldpfeile <span class="c-red">rot</span>.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Bei „Satz von Gauß“ stimmen das Volumenintegral und der „Fluss durch die Kuppel“ überein: beide etwa 50,27, also \(16\pi\).</li>
  <li>Schalte auf „Satz von Stokes“ mit \(\mathbf{f}=(-2y,3x,z)\): \(\operatorname{rot}\mathbf{f}=(0,0,5)\), alle roten Pfeile zeigen nach oben. Kuppel und „Randkreis“ geben beide \(20\pi\approx 62{,}83\).</li>
  <li>Dreh bei „Satz von Stokes“ das Bild: Der Rand ist ein Kreis vom Radius 2, also gäbe auch die flache Kreisscheibe \(5\cdot 4\pi=20\pi\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\iint_S\mathbf{f}\cdot d\mathbf{o}\) \({}=\iint\mathbf{f}(\Phi(u,v))\cdot\left(\Phi_u\times\Phi_v\right)du\,dv\)</p>
  <p>Gauß: \(\iint_{\partial V}\mathbf{f}\cdot d\mathbf{o}=\iiint_V\operatorname{div}\mathbf{f}\,dV\), Normale nach außen</p>
  <p>Stokes: \(\iint_S\operatorname{rot}\mathbf{f}\cdot d\mathbf{o}=\oint_{\partial S}\mathbf{f}\cdot d\mathbf{s}\), Rechte-Hand-Regel</p>
  <p>\(\operatorname{rot}\mathbf{f}=\nabla\times\mathbf{f}\) &nbsp;·&nbsp; \(\operatorname{div}\mathbf{f}=\nabla\cdot\mathbf{f}\)</p>
</div>`,
    },
  ],
};
