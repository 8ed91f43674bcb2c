import type { Chapter } from './types';

export const kap7: Chapter = {
  id: 'kap7',
  title: 'Kapitel 7 · Integralrechnung',
  small: 'Riemann-Integral, Hauptsatz, Methoden, Numerik, Geometrie',
  nav: '7 Integrale',
  lead: String.raw`Das Integral ist die <mark>orientierte Fläche unter dem Graphen</mark>, der Grenzwert immer feinerer Streifensummen. Der Hauptsatz verbindet es mit der Ableitung; daraus folgen Rechenmethoden, Numerik und Geometrie.`,
  topics: [
    {
      id: 'riemann',
      widget: 'Riemann',
      sec: '7.1',
      title: 'Unter- und Obersummen, Riemann-Integral',
      nav: 'Riemann',
      explain: String.raw`<p>Zerlege \([a,b]\) in \(n\) Streifen der Breite \(h=\frac{b-a}{n}\). Für beschränktes \(f\) sei auf dem \(k\)-ten Streifen \(m_k\) das Infimum und \(M_k\) das Supremum von \(f\). Die <b>Untersumme</b> \(s_n=\sum_{k=1}^{n}m_k\,h\) liegt nie über dem Integral, die <b>Obersumme</b> \(S_n=\sum_{k=1}^{n}M_k\,h\) nie darunter.</p>
<p>\(f\) heißt Riemann-integrierbar, wenn Unter- und Obersummen bei immer feinerer Zerlegung gegen denselben Wert streben; dieser Wert ist \(\int_a^b f(x)\,dx\). Stetige und monotone Funktionen sind integrierbar; Fläche unter der x-Achse zählt negativ.</p>
<p>Beispiel \(f(x)=x^2\) auf \([0,2]\) mit \(n=2\), also \(h=1\): \(s_2=0\cdot 1+1\cdot 1=1\) und \(S_2=1\cdot 1+4\cdot 1=5\). Der exakte Wert \(\frac{8}{3}\approx 2{,}667\) liegt dazwischen. Weil \(f\) wächst, ist \(S_n-s_n=\big(f(2)-f(0)\big)\,h=4h\), und das geht für \(n\to\infty\) gegen 0.</p>
<p>Im Bild reichen die <span class="c-ink">blauen Rechtecke</span> bis zum Minimum (Untersumme), die <span class="c-red">roten Streifen</span> darüber bis zum Maximum; zusammen ergeben sie die Obersumme.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh „Streifen“ von 6 auf 60: „S − s“ schrumpft von 1,33333 auf 0,13333, beide Summen rücken an das Integral 2,66667 heran.</li>
  <li>Wähle „x³ − 2x auf [−1, 2]“: Dort ist \(f\) teils negativ und nicht monoton. Das Integral ist \(0{,}75\), obwohl die Fläche zwischen Graph und Achse größer ist.</li>
  <li>Wähle „sin x auf [0, π]“ mit einer ungeraden Streifenzahl: Im mittleren Streifen liegt das Maximum im Inneren, nicht am Rand.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(s_n=\sum_{k=1}^{n}m_k\,h\le\int_a^b f(x)\,dx\) \({}\le\sum_{k=1}^{n}M_k\,h=S_n\), \(h=\frac{b-a}{n}\)</p>
  <p>integrierbar, wenn \(S_n-s_n\to 0\) &nbsp;·&nbsp; stetig oder monoton auf \([a,b]\) \(\Rightarrow\) integrierbar</p>
</div>`,
    },
    {
      id: 'hauptsatz',
      widget: 'Hauptsatz',
      sec: '7.1',
      title: 'Hauptsatz der Differenzial- und Integralrechnung',
      nav: 'Hauptsatz',
      explain: String.raw`<p>Lass die obere Grenze wandern: Die <b>Flächenfunktion</b> \(F(x)=\int_0^x f(t)\,dt\) misst die Fläche unter \(f\) von 0 bis \(x\). Schiebst du \(x\) um ein kleines \(h\) weiter, kommt ein schmaler Streifen der Fläche \(F(x+h)-F(x)\approx f(x)\,h\) dazu. Der Differenzenquotient geht also gegen \(f(x)\).</p>
<p><b>Hauptsatz:</b> Ist \(f\) stetig, so ist \(F\) differenzierbar mit \(F'=f\). Jede Funktion \(G\) mit \(G'=f\) heißt Stammfunktion; zwei Stammfunktionen unterscheiden sich nur um eine Konstante. Darum gilt für jede Stammfunktion \(G\):</p>
<p>\[\int_a^b f(x)\,dx=\Big[G(x)\Big]_a^b=G(b)-G(a)\]</p>
<p>Beispiel: \(\int_0^{\pi}\sin x\,dx=\big[-\cos x\big]_0^{\pi}=1-(-1)=2\). Die Flächenfunktion von \(\sin\) ist \(F(x)=1-\cos x\); bei \(x=2{,}5\) ist \(F(2{,}5)\approx 1{,}801\), die Steigung dort \(\sin 2{,}5\approx 0{,}598\).</p>
<p>Oben siehst du die Fläche von 0 bis \(x\) (<span class="c-green">grün</span> über, <span class="c-red">rot</span> unter der Achse), unten \(F\) als <span class="c-green">grüne Kurve</span>.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Zieh bei „sin(x)“ den Wert \(x\) bis etwa 3,14: \(F\) erreicht dort sein Maximum 2, denn danach wird \(f\) negativ und zieht rote Fläche ab.</li>
  <li>Wähle „x - 1“: Bei \(x=1\) ist die Tangente waagerecht, \(F(1)=-0{,}5\) ist das Minimum. Bei \(x=2\) ist \(F(2)=0\), weil rote und grüne Fläche gleich groß sind.</li>
  <li>Wähle „e^(-x^2)“: Eine Stammfunktion aus elementaren Funktionen gibt es nicht, die Flächenfunktion trotzdem. Sie nähert sich \(\frac{\sqrt{\pi}}{2}\approx 0{,}886\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(F(x)=\int_a^x f(t)\,dt\) mit stetigem \(f\) \(\Rightarrow\) \(F'(x)=f(x)\)</p>
  <p>\(\int_a^b f(x)\,dx=G(b)-G(a)\) für jede Stammfunktion \(G\) &nbsp;·&nbsp; Stammfunktionen unterscheiden sich nur um eine Konstante \(c\)</p>
</div>`,
    },
    {
      id: 'integrationsmethoden',
      widget: 'Partialbruch',
      sec: '7.2',
      title: 'Integrationsmethoden',
      nav: 'Methoden',
      explain: String.raw`<p>Die <b>partielle Integration</b> ist die Produktregel rückwärts:</p>
<p>\[\int u\,v'\,dx=u\,v-\int u'\,v\,dx\]</p>
<p>Beispiel mit \(u=x\), \(v'=e^x\): \(\int x\,e^x\,dx=x\,e^x-\int e^x\,dx=(x-1)\,e^x+c\). Die <b>Substitution</b> \(u=g(x)\), \(du=g'(x)\,dx\) ist die Kettenregel rückwärts:</p>
<p>\[\int f(g(x))\,g'(x)\,dx=\int f(u)\,du\]</p>
<p>So wird \(\int 2x\cos(x^2)\,dx=\int\cos u\,du=\sin(x^2)+c\).</p>
<p>Gebrochenrationale Funktionen zerlegst du in <b>Partialbrüche</b> (bei Zählergrad ≥ Nennergrad erst Polynomdivision). Bei einfachen Nullstellen \(x_i\) des Nenners ist der Ansatz \(\sum\frac{A_i}{x-x_i}\); \(A_i\) liefert die Zuhaltemethode: Faktor \((x-x_i)\) zuhalten, \(x=x_i\) einsetzen. Skript-Beispiel: \(\frac{2x+3}{2(x-2)(x-3)}\) gibt \(A_1=\frac{7}{-2}=-3{,}5\) und \(A_2=\frac{9}{2}=4{,}5\), also \(\int f\,dx=-3{,}5\ln|x-2|+4{,}5\ln|x-3|+c\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Bei „Skript-Beispiel“ ergeben die <span class="c-red">rote</span> Kurve \(\frac{-3{,}5}{x-2}\) und die <span class="c-green">grüne</span> Kurve \(\frac{4{,}5}{x-3}\) zusammen genau die <span class="c-ink">blaue</span> Funktion \(f\).</li>
  <li>Wähle „mit Polynomdivision“: Zählergrad 3, Nennergrad 2, also erst dividieren: Quotient \(4x-9\), Rest \(20x-19\).</li>
  <li>Wähle „drei Nullstellen“ und prüfe bei \(x=-1\) von Hand: \(A_1=\frac{(-1)^2+1}{(-1-1)(-1-2)}=\frac{1}{3}\).</li>
  <li>Trag bei „Nenner =“ als Nullstellen \(x_i\) die Werte 1, 1 ein: Bei einer doppelten Nullstelle lautet der Ansatz \(\frac{A_1}{x-1}+\frac{A_2}{(x-1)^2}\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>partiell: \(\int u\,v'\,dx=u\,v-\int u'\,v\,dx\)</p>
  <p>Substitution \(u=g(x)\): \(\int f(g(x))\,g'(x)\,dx=\int f(u)\,du\), Grenzen mit umrechnen</p>
  <p>Partialbrüche: erst Polynomdivision, wenn Zählergrad ≥ Nennergrad &nbsp;·&nbsp; \(\int\frac{A}{x-x_i}\,dx=A\ln|x-x_i|+c\)</p>
</div>`,
    },
    {
      id: 'uneigentlich',
      widget: 'Uneigentlich',
      sec: '7.3',
      title: 'Uneigentliche Integrale',
      nav: 'Uneigentlich',
      explain: String.raw`<p>Ein Integral ist <b>uneigentlich</b>, wenn das Intervall unbeschränkt ist oder \(f\) am Rand einen Pol hat. Dann integrierst du bis zu einer beweglichen Grenze und lässt sie laufen: \(\int_1^{\infty}f(x)\,dx=\lim_{b\to\infty}\int_1^b f(x)\,dx\) bzw. \(\int_0^1 f(x)\,dx=\lim_{\varepsilon\to 0^+}\int_{\varepsilon}^1 f(x)\,dx\). Existiert der Grenzwert als Zahl, heißt das Integral konvergent, sonst divergent.</p>
<p>Das wichtigste Vergleichsbeispiel ist \(\frac{1}{x^p}\). Für \(p\ne 1\) gilt \(\int_1^b x^{-p}\,dx=\frac{b^{1-p}-1}{1-p}\), und für \(b\to\infty\) folgt:</p>
<p>\[\int_1^{\infty}\frac{dx}{x^p}=\frac{1}{p-1}\quad(p\gt 1)\]</p>
<p>Für \(p\le 1\) wächst die Fläche unbegrenzt. Am Pol ist es umgekehrt: \(\int_0^1\frac{dx}{x^p}\) konvergiert genau für \(p\lt 1\) und hat dann den Wert \(\frac{1}{1-p}\). Beispiel \(p=2\): \(\int_1^b x^{-2}\,dx=1-\frac{1}{b}\to 1\). Im Bild ist die Fläche bis zur beweglichen Grenze <span class="c-green">grün</span>.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Bei „∫₁^∞ (unbeschränktes Intervall)“ mit „Exponent“ \(p=2\): Schieb „Grenze“ ganz nach rechts. Bei \(b=1000\) ist die Fläche \(0{,}999\), der Grenzwert ist 1.</li>
  <li>Stell „Exponent“ auf \(p=1\): Die Fläche ist \(\ln b\), bei \(b=1000\) schon etwa 6,9, und sie wächst ohne Schranke.</li>
  <li>Wechsle zu „∫₀¹ (Pol bei 0)“ mit \(p=0{,}5\): Die Fläche strebt gegen \(\frac{1}{1-0{,}5}=2\). Mit \(p=2\) divergiert sie hier, obwohl sie bei ∞ konvergiert.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\int_a^{\infty}f(x)\,dx=\lim_{b\to\infty}\int_a^b f(x)\,dx\) &nbsp;·&nbsp; Pol bei \(a\): \(\int_a^b f(x)\,dx=\lim_{\varepsilon\to 0^+}\int_{a+\varepsilon}^b f(x)\,dx\)</p>
  <p>\(\int_1^{\infty}\frac{dx}{x^p}\) konvergiert genau für \(p\gt 1\), \(\int_0^1\frac{dx}{x^p}\) genau für \(p\lt 1\)</p>
</div>`,
    },
    {
      id: 'numerisch',
      widget: 'Quadratur',
      sec: '7.5',
      title: 'Numerische Integration: Trapez- und Simpsonregel',
      nav: 'Trapez/Simpson',
      explain: String.raw`<p>Wenn du keine Stammfunktion findest, ersetzt du \(f\) stückweise durch einfache Funktionen. Die <b>Trapezregel</b> verbindet die Werte \(f_k=f(x_k)\) an den Stellen \(x_k=a+kh\), \(h=\frac{b-a}{N}\), durch Strecken: \(T=h\left(\frac{f_0}{2}+f_1+\dots+f_{N-1}+\frac{f_N}{2}\right)\). Bei stetigem \(f''\) ist ihr Fehler höchstens \(\frac{b-a}{12}\,h^2\max|f''|\).</p>
<p>Die <b>Simpsonregel</b> legt über je zwei Teilintervalle eine Parabel durch drei Punkte und integriert sie: \(\frac{h}{3}\left(f_0+4f_1+f_2\right)\) pro Doppelstreifen. Ihr Fehler ist von der Ordnung \(h^4\), für Polynome bis Grad 3 ist sie exakt. Im Werkzeug zählt \(N\) die Bögen: \(N\) Trapeze oder \(N\) Parabeln.</p>
<p>Beispiel \(\int_0^{\pi}\sin x\,dx=2\): Trapez mit \(N=2\), \(h=\frac{\pi}{2}\), gibt \(\frac{\pi}{2}\left(0+1+0\right)\approx 1{,}571\). Simpson mit einem Bogen über dieselben drei Punkte gibt \(\frac{\pi}{6}\left(0+4+0\right)\approx 2{,}094\). Im Bild sind die Trapeze bzw. Parabeln <span class="c-green">grün</span>.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Bei „sin x auf [0, π] (exakt 2)“ mit „Trapezregel“: Stell „Teilintervalle“ von 2 auf 4. Die Näherung steigt von 1,5708 auf 1,8961, der Fehler fällt etwa auf ein Viertel.</li>
  <li>Schalte auf „Simpsonregel“ und lies die Zeile „Fehler Simpson“: Von Spalte zu Spalte teilt sich der Fehler ungefähr durch 16.</li>
  <li>Wähle „x³ auf [0, 2] (exakt 4)“: Simpson liefert schon mit einem Bogen genau 4, die Trapezregel mit \(N=1\) dagegen 8.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Trapez: \(T=h\left(\frac{f_0}{2}+f_1+\dots+f_{N-1}+\frac{f_N}{2}\right)\), \(f_k=f(a+kh)\), \(h=\frac{b-a}{N}\)</p>
  <p>Simpson pro Doppelstreifen: \(\frac{h}{3}\left(f_0+4f_1+f_2\right)\), exakt für Polynome bis Grad 3</p>
  <p>Fehler: Trapez von der Ordnung \(h^2\), Simpson \(h^4\) &nbsp;·&nbsp; halbes \(h\): Fehler etwa \(\frac{1}{4}\) bzw. \(\frac{1}{16}\)</p>
</div>`,
    },
    {
      id: 'kurven',
      widget: 'Kurven',
      sec: '7.6.1–7.6.3',
      title: 'Ebene Kurven: Bogenlänge, Fläche, Krümmung',
      nav: 'Kurven',
      explain: String.raw`<p>Eine ebene Kurve ist durch \(\big(x(t),y(t)\big)\), \(t_0\le t\le t_1\), gegeben. Der Vektor \((x',y')\) ist tangential, sein Betrag ist die Geschwindigkeit. Die <b>Bogenlänge</b> summiert sie auf: \(L=\int_{t_0}^{t_1}\sqrt{x'^2+y'^2}\,dt\).</p>
<p>Eine geschlossene Kurve ohne Selbstschnitt, die einmal gegen den Uhrzeigersinn läuft, umschließt die <b>Fläche</b> \(A=\frac{1}{2}\int_{t_0}^{t_1}\left(x\,y'-x'\,y\right)dt\). Die <b>Krümmung</b> \(\kappa=\frac{x'y''-x''y'}{(x'^2+y'^2)^{3/2}}\) misst, wie schnell sich die Richtung ändert; der Krümmungskreis mit Radius \(\frac{1}{|\kappa|}\) schmiegt sich an. In Polarform \(r(\varphi)\) wird \(A=\frac{1}{2}\int r^2\,d\varphi\) und \(L=\int\sqrt{r^2+r'^2}\,d\varphi\).</p>
<p>Beispiel Kreis \(x=2\cos t\), \(y=2\sin t\): Die Geschwindigkeit ist überall 2, also \(L=2\cdot 2\pi=4\pi\approx 12{,}566\). Es ist \(x\,y'-x'\,y=4\), also \(A=\frac{1}{2}\cdot 4\cdot 2\pi=4\pi\), und \(\kappa=\frac{4}{8}=\frac{1}{2}\). Das durchlaufene Stück ist <span class="c-green">grün</span>, die Tangente <span class="c-red">rot</span>.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Bei „Kreis, r = 2“ fällt der Krümmungskreis mit der Kurve zusammen: „Krümmung κ“ ist überall 0,5, der „Krümmungsradius“ 2.</li>
  <li>Wähle „Ellipse, a = 3, b = 1,5“ und zieh „Parameter t“: Am Scheitel \((3;0)\) ist \(\kappa=\frac{a}{b^2}\approx 1{,}333\), oben bei \((0;1{,}5)\) nur \(\frac{b}{a^2}\approx 0{,}167\).</li>
  <li>Wähle „Zykloide“: Länge 8, keine Fläche (nicht geschlossen). An den Spitzen steht der Punkt still, dort fehlt der Krümmungskreis.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Bogenlänge \(L=\int_{t_0}^{t_1}\sqrt{x'(t)^2+y'(t)^2}\,dt\) &nbsp;·&nbsp; polar \(L=\int\sqrt{r^2+r'^2}\,d\varphi\)</p>
  <p>Fläche (geschlossen, einmal gegen den Uhrzeigersinn) \(A=\frac{1}{2}\int_{t_0}^{t_1}\left(x\,y'-x'\,y\right)dt\) &nbsp;·&nbsp; polar \(A=\frac{1}{2}\int r^2\,d\varphi\)</p>
  <p>Krümmung \(\kappa=\frac{x'y''-x''y'}{(x'^2+y'^2)^{3/2}}\), Krümmungsradius \(\frac{1}{|\kappa|}\)</p>
</div>`,
    },
    {
      id: 'rotation',
      widget: 'Rotation',
      sec: '7.6.4',
      title: 'Rotationskörper: Volumen und Mantelfläche',
      nav: 'Rotation',
      explain: String.raw`<p>Dreht sich der Graph von \(f\ge 0\) über \([a,b]\) um die x-Achse, entsteht ein Rotationskörper. Schneidest du ihn senkrecht zur Achse in dünne Scheiben, ist jede Scheibe ein Zylinder mit Radius \(f(x)\) und Dicke \(dx\), also dem Volumen \(\pi f(x)^2\,dx\). Daraus folgt \(V=\pi\int_a^b f(x)^2\,dx\).</p>
<p>Für die <b>Mantelfläche</b> zählt der schräge Rand jeder Scheibe: Ein Kurvenstück der Länge \(\sqrt{1+f'^2}\,dx\) läuft auf einem Kreis vom Umfang \(2\pi f(x)\). So wird \(M=2\pi\int_a^b f(x)\sqrt{1+f'(x)^2}\,dx\).</p>
<p>Beispiel Kegel \(f(x)=\frac{x}{2}\) auf \([0,2]\): \(V=\pi\int_0^2\frac{x^2}{4}\,dx=\frac{2\pi}{3}\approx 2{,}094\), ein Drittel des Zylinders mit Radius 1 und Höhe 2. Mit \(f'=\frac{1}{2}\) ist \(M=2\pi\int_0^2\frac{x}{2}\cdot\frac{\sqrt{5}}{2}\,dx=\pi\sqrt{5}\approx 7{,}025\). Im Bild ist die erzeugende Kurve <span class="c-ink">blau</span> hervorgehoben, das Drahtmodell zeigt Ringe und Meridiane.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Vergleiche „Zylinder: f = 1 auf [0, 2]“ mit „Kegel: f = x/2 auf [0, 2]“: „Volumen V“ fällt von 6,2832 auf 2,0944, genau ein Drittel.</li>
  <li>Wähle „Kugel: f = √(4 − x²) auf [−2, 2]“: Hier ist \(f\sqrt{1+f'^2}=2\), also \(M=2\pi\cdot 2\cdot 4=16\pi\approx 50{,}27\), die Kugeloberfläche \(4\pi r^2\).</li>
  <li>Wähle „Trichter: f = 1/x auf [0,5; 3]“ und dreh das Bild: Auf \([1,\infty)\) wäre das Volumen \(\pi\int_1^{\infty}\frac{dx}{x^2}=\pi\) endlich, die Mantelfläche aber unendlich.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Volumen bei Drehung um die x-Achse: \(V=\pi\int_a^b f(x)^2\,dx\)</p>
  <p>Mantelfläche: \(M=2\pi\int_a^b f(x)\sqrt{1+f'(x)^2}\,dx\) (für \(f\ge 0\))</p>
</div>`,
    },
    {
      id: 'schwerpunkt',
      widget: 'Schwerpunkt',
      sec: '7.6.5',
      title: 'Schwerpunkt einer Fläche',
      nav: 'Schwerpunkt',
      explain: String.raw`<p>Die Fläche unter \(f\ge 0\) über \([a,b]\) hat den Inhalt \(A=\int_a^b f(x)\,dx\). Denk sie dir aus senkrechten Streifen der Breite \(dx\): Ein Streifen hat die Fläche \(f(x)\,dx\), seinen Schwerpunkt bei \(x\) und in der halben Höhe \(\frac{f(x)}{2}\). Mittelt man diese Lagen mit den Flächen als Gewichten, folgt</p>
<p>\(x_s=\frac{1}{A}\int_a^b x\,f(x)\,dx\) und \(y_s=\frac{1}{A}\int_a^b\frac{f(x)}{2}\,f(x)\,dx=\frac{1}{2A}\int_a^b f(x)^2\,dx\).</p>
<p>Beispiel Dreieck \(f(x)=x\) auf \([0,3]\): \(A=4{,}5\), \(\int_0^3 x^2\,dx=9\), also \(x_s=2\) und \(y_s=\frac{9}{9}=1\). Das ist der Mittelwert der Ecken \((0;0)\), \((3;0)\), \((3;3)\). Hat die Fläche eine Symmetrieachse, liegt der Schwerpunkt darauf. Im Bild ist der Schwerpunkt der <span class="c-red">rote</span> Punkt S.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „Dreieck: f = x auf [0, 3]“ und lies \(x_s=2\), \(y_s=1\) ab.</li>
  <li>Wähle „Parabelbogen 4 − x²“: Wegen der Symmetrie ist \(x_s=0\); die Höhe ist \(y_s=\frac{512/15}{64/3}=1{,}6\).</li>
  <li>Wähle „sin x auf [0, π]“: \(A=2\), \(x_s=\frac{\pi}{2}\) und \(y_s=\frac{\pi/2}{4}=\frac{\pi}{8}\approx 0{,}393\).</li>
  <li>Gib in „f(x) =“ die Funktion \(x\) ein und setze \(a=-1\), \(b=1\): Die Fläche ist 0, der Hinweis „Fläche 0: kein Schwerpunkt definiert.“ erscheint. Die Formeln gelten nur für \(f\ge 0\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(A=\int_a^b f(x)\,dx\) &nbsp;·&nbsp; \(x_s=\frac{1}{A}\int_a^b x\,f(x)\,dx\) &nbsp;·&nbsp; \(y_s=\frac{1}{2A}\int_a^b f(x)^2\,dx\) (für \(f\ge 0\))</p>
  <p>Symmetrieachse der Fläche \(\Rightarrow\) der Schwerpunkt liegt auf ihr</p>
</div>`,
    },
  ],
};
