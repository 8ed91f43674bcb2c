import type { Chapter } from './types';

export const kap4: Chapter = {
  id: 'kap4',
  title: 'Kapitel 4 · Funktionen',
  small: 'Abbildungen, Polynome, Winkel-, Exponential- und Hyperbelfunktionen',
  nav: '4 Funktionen',
  lead: String.raw`Eine Funktion ordnet jedem Element ihres Definitionsbereichs genau einen Wert zu. Aus wenigen Grundtypen, Polynomen, Brüchen, Winkel-, Exponential- und Hyperbelfunktionen, baut sich fast alles Weitere auf.`,
  topics: [
    {
      id: 'abbildungen',
      widget: 'Zuordnung',
      sec: '4.1',
      title: 'Abbildungen: injektiv, surjektiv, bijektiv',
      nav: 'Abbildungen',
      explain: String.raw`<p>Eine Abbildung \(f\) von \(X\) nach \(Y\) ordnet jedem \(x\in X\) <b>genau ein</b> Bild \(f(x)\in Y\) zu. \(X\) heißt Definitionsmenge, \(Y\) Zielmenge und \(f(X)\), die Menge aller getroffenen Bilder, Bildmenge.</p>
<p>\(f\) heißt injektiv, wenn verschiedene Elemente verschiedene Bilder haben: Aus \(f(x_1)=f(x_2)\) folgt \(x_1=x_2\). Im Pfeildiagramm wird dann kein Element von \(Y\) zweimal getroffen. \(f\) heißt surjektiv, wenn jedes \(y\in Y\) mindestens einmal getroffen wird, also \(f(X)=Y\). Bijektiv heißt beides: Jedes \(y\) wird genau einmal getroffen.</p>
<p>Nur eine bijektive Abbildung hat eine Umkehrabbildung \(f^{-1}\) von \(Y\) nach \(X\) mit \(f^{-1}(f(x))=x\): Du drehst einfach alle Pfeile um. Beispiel: \(f(x)=x^2\) ist von \(\mathbb{R}\) nach \(\mathbb{R}\) weder injektiv, denn \(f(-2)=f(2)\), noch surjektiv, denn \(-1\) wird nie getroffen. Von \([0,\infty)\) nach \([0,\infty)\) ist sie bijektiv.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „surjektiv“: Vier Elemente zeigen auf drei Ziele, also muss eines doppelt getroffen werden, hier b. Die Anzeige meldet „nicht injektiv“.</li>
  <li>Wähle „weder noch“ und biege Pfeile um: Klicke links auf 2, dann rechts auf b, danach links auf 4 und rechts auf d. Jetzt ist die Abbildung bijektiv.</li>
  <li>Wähle „bijektiv“ und hake „Umkehrabbildung zeigen (nur wenn bijektiv)“ an: Alle Pfeile werden <span class="c-red">rot</span> und zeigen von Y nach X.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>injektiv: \(f(x_1)=f(x_2)\Rightarrow x_1=x_2\) &nbsp;·&nbsp; surjektiv: \(f(X)=Y\) &nbsp;·&nbsp; bijektiv: beides</p>
  <p>\(f^{-1}\) existiert genau dann, wenn \(f\) bijektiv ist; dann gilt \(f^{-1}(f(x))=x\).</p>
</div>`,
    },
    {
      id: 'umkehrfunktion',
      widget: 'Umkehr',
      sec: '4.1',
      title: 'Symmetrie, Monotonie und Umkehrfunktion',
      nav: 'Umkehrfunktion',
      explain: String.raw`<p>\(f\) heißt gerade, wenn \(f(-x)=f(x)\) gilt (Graph achsensymmetrisch zur y-Achse, etwa \(x^2\) und \(\cos x\)), und ungerade, wenn \(f(-x)=-f(x)\) gilt (punktsymmetrisch zum Ursprung, etwa \(x^3\) und \(\sin x\)). \(f\) heißt streng monoton wachsend, wenn aus \(x_1\lt x_2\) stets \(f(x_1)\lt f(x_2)\) folgt, streng monoton fallend bei \(f(x_1)\gt f(x_2)\).</p>
<p>Eine streng monotone Funktion ist injektiv und damit auf ihrer Bildmenge umkehrbar. Die Umkehrfunktion \(f^{-1}\) vertauscht die Rollen von \(x\) und \(y\): Du löst \(y=f(x)\) nach \(x\) auf. Ihr Graph ist der Graph von \(f\), gespiegelt an der Winkelhalbierenden \(y=x\).</p>
<p>Beispiel \(f(x)=2x+1\): Aus \(y=2x+1\) folgt \(x=\frac{y-1}{2}\), also \(f^{-1}(y)=\frac{y-1}{2}\). Oft musst du erst den Definitionsbereich einschränken: \(x^2\) ist auf \(\mathbb{R}\) nicht umkehrbar, auf \(x\ge 0\) schon, mit \(f^{-1}(y)=\sqrt{y}\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Ziehe den Punkt bei „x³ auf ℝ“: Der <span class="c-red">rote</span> Spiegelpunkt hat stets die vertauschten Koordinaten, die violette Strecke steht senkrecht auf \(y=x\).</li>
  <li>Wähle „x² auf ℝ“: Die Anzeige meldet „nicht streng monoton“ und „gerade: f(−x) = f(x)“, der rote Graph ordnet manchen x zwei y-Werte zu. Mit „x² auf x ≥ 0“ klappt die Umkehrung.</li>
  <li>Vergleiche „sin auf ℝ“ mit „sin auf [−π/2, π/2]“: Erst die Einschränkung macht den Sinus streng monoton wachsend, seine Umkehrfunktion ist \(\arcsin\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>gerade: \(f(-x)=f(x)\) &nbsp;·&nbsp; ungerade: \(f(-x)=-f(x)\)</p>
  <p>streng monoton \(\Rightarrow\) injektiv \(\Rightarrow\) umkehrbar auf der Bildmenge</p>
  <p>\(f^{-1}\): \(y=f(x)\) nach \(x\) auflösen; der Graph ist an \(y=x\) gespiegelt.</p>
</div>`,
    },
    {
      id: 'parabel',
      widget: 'Parabel',
      sec: '4.2',
      title: 'Lineare und quadratische Funktionen',
      nav: 'Gerade/Parabel',
      explain: String.raw`<p>Eine lineare Funktion \(f(x)=mx+b\) hat eine Gerade als Graph, mit der Steigung \(m=\frac{\Delta y}{\Delta x}=\frac{y_2-y_1}{x_2-x_1}\) und dem y-Achsenabschnitt \(b\). Durch zwei Punkte mit verschiedenem \(x\) geht genau eine solche Gerade, in Punkt-Steigungs-Form \(y=y_1+m(x-x_1)\).</p>
<p>Eine quadratische Funktion \(f(x)=ax^2+bx+c\) mit \(a\ne 0\) hat eine Parabel als Graph, nach oben geöffnet für \(a\gt 0\). Für die Nullstellen teilst du durch \(a\) und erhältst die Normalform \(x^2+px+q=0\) mit \(p=\frac{b}{a}\), \(q=\frac{c}{a}\). Die p-q-Formel gibt \(x_{1,2}=-\frac{p}{2}\pm\sqrt{D}\) mit \(D=\frac{p^2}{4}-q\): zwei Nullstellen für \(D\gt 0\), eine doppelte für \(D=0\), keine reelle für \(D\lt 0\).</p>
<p>Beispiel \(x^2-x-2\): \(p=-1\), \(q=-2\), \(D=\frac{1}{4}+2=2{,}25\), also \(x_{1,2}=0{,}5\pm 1{,}5\), das heißt \(x_1=-1\) und \(x_2=2\). Der Scheitel liegt bei \(\left(-\frac{b}{2a};\,c-\frac{b^2}{4a}\right)=(0{,}5;-2{,}25)\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Stelle „b“ auf −2 und „c“ auf 1: \(D=0\), die beiden <span class="c-green">grünen</span> Nullstellen verschmelzen zu einem Berührpunkt bei \(x=1\). Ziehe „c“ weiter nach oben, dann gibt es keine reelle Nullstelle mehr.</li>
  <li>Mach „a“ negativ: Die Parabel öffnet sich nach unten, der violette Scheitel wird zum höchsten Punkt. Bei \(a=0\) meldet die Anzeige eine Gerade.</li>
  <li>Schalte auf „Gerade durch 2 Punkte“ und ziehe die beiden Punkte: Das Steigungsdreieck zeigt <span class="c-green">Δx</span> in Grün und <span class="c-red">Δy</span> in Rot, ihr Quotient ist \(m\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Gerade: \(m=\frac{y_2-y_1}{x_2-x_1}\) &nbsp;·&nbsp; \(y=y_1+m(x-x_1)\)</p>
  <p>\(x^2+px+q=0\): \(x_{1,2}=-\frac{p}{2}\pm\sqrt{\frac{p^2}{4}-q}\)</p>
  <p>Scheitel \(\left(-\frac{b}{2a};\,c-\frac{b^2}{4a}\right)\) &nbsp;·&nbsp; \(D\gt 0\): zwei, \(D=0\): eine, \(D\lt 0\): keine reelle Nullstelle</p>
</div>`,
    },
    {
      id: 'horner',
      widget: 'Horner',
      sec: '4.3',
      title: 'Polynome, Horner-Schema und Polynomdivision',
      nav: 'Horner',
      explain: String.raw`<p>Ein Polynom vom Grad \(n\) ist \(p(x)=a_nx^n+\dots+a_1x+a_0\) mit \(a_n\ne 0\); es hat höchstens \(n\) Nullstellen. Das Horner-Schema berechnet \(p(x_0)\) ohne Potenzen, durch fortgesetztes Ausklammern: \(p(x)=(\dots(a_nx+a_{n-1})x+\dots)x+a_0\). Du übernimmst den höchsten Koeffizienten und rechnest dann immer „mal \(x_0\), plus nächster Koeffizient“.</p>
<p>Beispiel \(p(x)=x^3-x^2+x-1\) bei \(x_0=1\): Die Ergebniszeile lautet 1, 0, 1 und 0. Die letzte Zahl ist \(p(1)=0\), die anderen sind die Koeffizienten des Quotienten: \(p(x)=(x-1)(x^2+1)\). Ist \(p(x_0)=0\), spaltet das Schema also den Linearfaktor \(x-x_0\) ab, mit demselben Ergebnis wie die Polynomdivision \(p(x):(x-x_0)\).</p>
<p>Sonst bleibt ein Rest: \(p(x)=(x-x_0)\,q(x)+p(x_0)\). Für \(x^3-2x+5\) bei \(x_0=2\) ergibt sich \((x-2)(x^2+2x+2)+9\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „Skript-Beispiel“ und gehe mit „Weiter ▶“ Schritt für Schritt: Ab dem zweiten Koeffizienten steht darunter das Produkt aus dem letzten Ergebnis und \(x_0\), darunter die Summe.</li>
  <li>„Grad 3, Nullstelle 3“: Nach drei Klicks auf „Weiter ▶“ ist der Rest 0, also spaltet sich \(x-3\) ab: \(2x^3-3x^2-11x+6\) \({}=(x-3)(2x^2+3x-2)\).</li>
  <li>„mit Rest“: Nach drei Klicks auf „Weiter ▶“ bleibt bei \(x_0=2\) der Rest 9, und die Anzeige meldet „Rest ≠ 0: x₀ ist keine Nullstelle“.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Horner: höchsten Koeffizienten übernehmen, dann mal \(x_0\) plus nächster Koeffizient; die letzte Zahl ist \(p(x_0)\).</p>
  <p>\(p(x)=(x-x_0)\,q(x)+p(x_0)\) &nbsp;·&nbsp; \(p(x_0)=0\) \(\Leftrightarrow\) \(x-x_0\) ist ein Linearfaktor</p>
  <p>Ein Polynom vom Grad \(n\) hat höchstens \(n\) Nullstellen.</p>
</div>`,
    },
    {
      id: 'newtoninterpolation',
      widget: 'NewtonInterpolation',
      sec: '4.3.2',
      title: 'Newtonsches Interpolationspolynom',
      nav: 'Interpolation',
      explain: String.raw`<p>Durch \(n+1\) Punkte \((x_0,y_0),\dots,(x_n,y_n)\) mit verschiedenen \(x_k\) geht genau ein Polynom vom Grad höchstens \(n\). Newton schreibt es so, dass jeder neue Punkt nur einen Summanden hinzufügt:</p>
<p>\[p(x)=b_0+b_1(x-x_0)+b_2(x-x_0)(x-x_1)+\dots+b_n(x-x_0)\cdots(x-x_{n-1})\]</p>
<p>Die Koeffizienten sind dividierte Differenzen: \(b_0=y_0\), \(b_1=\frac{y_1-y_0}{x_1-x_0}\), und in jeder weiteren Spalte des Schemas teilst du die Differenz zweier Nachbarn durch die Differenz der äußeren x-Werte. Die \(b_k\) stehen in der obersten Schräge.</p>
<p>Beispiel mit \((0;1)\), \((1;3)\), \((2;2)\): Die ersten Differenzen sind \(\frac{3-1}{1}=2\) und \(\frac{2-3}{1}=-1\), die zweite ist \(\frac{-1-2}{2-0}=-1{,}5\). Also ist \(p(x)=1+2x-1{,}5\,x(x-1)\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Ziehe beim Start den letzten Punkt nach oben: Nur \(b_3\) ändert sich, \(b_0=1\), \(b_1=2\) und \(b_2=-1{,}5\) hängen nur von den ersten drei Punkten ab.</li>
  <li>Klicke auf eine freie Stelle: Ein neuer Punkt kommt dazu, und das <span class="c-green">grüne</span> Polynom bekommt genau einen Summanden mehr. Mit „letzten Punkt entfernen“ nimmst du ihn wieder weg.</li>
  <li>Ziehe zwei Punkte auf dasselbe x: Dann gibt es kein Interpolationspolynom. „zurücksetzen“ holt die vier Startpunkte zurück.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(n+1\) Punkte mit verschiedenen \(x_k\) \(\Rightarrow\) genau ein Polynom vom Grad \(\le n\)</p>
  <p>\(p(x)=b_0+b_1(x-x_0)+\dots\) \({}+b_n(x-x_0)\cdots(x-x_{n-1})\)</p>
  <p>dividierte Differenzen: \(b_1=\frac{y_1-y_0}{x_1-x_0}\); die \(b_k\) stehen in der obersten Schräge.</p>
</div>`,
    },
    {
      id: 'gebrochenrational',
      widget: 'Gebrochen',
      sec: '4.4',
      title: 'Gebrochenrationale Funktionen: Pole und Lücken',
      nav: 'Gebrochenrational',
      explain: String.raw`<p>Eine gebrochenrationale Funktion ist ein Quotient zweier Polynome, \(f(x)=\frac{p(x)}{q(x)}\), definiert überall außer in den Nullstellen von \(q\). Zerlege Zähler und Nenner in Linearfaktoren und kürze gemeinsame Faktoren. Danach liest du ab:</p>
<ul>
  <li>Nullstellen von \(f\) sind die Nullstellen des gekürzten Zählers, die im Definitionsbereich liegen.</li>
  <li>Pole sind die Nullstellen des gekürzten Nenners. Ein Pol ungerader Ordnung hat einen Vorzeichenwechsel, einer gerader Ordnung nicht.</li>
  <li>Eine hebbare Lücke ist eine Nennernullstelle, die sich ganz wegkürzt; dort fehlt nur ein Punkt.</li>
</ul>
<p>Beispiel \(\frac{x^2-1}{x-1}=\frac{(x-1)(x+1)}{x-1}=x+1\) für \(x\ne 1\): kein Pol, Nullstelle \(-1\), hebbare Lücke bei 1 mit dem Wert 2. Für \(|x|\to\infty\) entscheiden die Grade: Ist der Zählergrad kleiner, ist \(y=0\) Asymptote, bei gleichem Grad der Quotient der höchsten Koeffizienten, bei Zählergrad um eins größer eine schräge Gerade aus der Polynomdivision.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „hebbare Lücke“: Der Graph ist die Gerade \(x+1\) mit einem Loch bei \((1;2)\), einen Pol gibt es nicht.</li>
  <li>Vergleiche „Pol“ und „Pol 2. Ordnung“: Bei \(\frac{x-1}{x+2}\) wechselt das Vorzeichen am <span class="c-red">roten</span> Pol, bei \(\frac{1}{(x-1)^2}\) nicht, beide Äste gehen nach \(+\infty\).</li>
  <li>Wähle „gleicher Grad“: \(2\cdot\frac{(x+1)(x-3)}{(x-1)(x+2)}\) nähert sich für große \(|x|\) der Asymptote \(y=2\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>erst faktorisieren und kürzen, dann ablesen</p>
  <p>Nullstelle: gekürzter Zähler \(=0\) &nbsp;·&nbsp; Pol: gekürzter Nenner \(=0\) &nbsp;·&nbsp; hebbare Lücke: Nennernullstelle, die sich wegkürzt</p>
  <p>Zählergrad \(\lt\) Nennergrad: \(y=0\) &nbsp;·&nbsp; gleicher Grad: \(y=\frac{a_n}{b_n}\) (Quotient der höchsten Koeffizienten) &nbsp;·&nbsp; Zählergrad \(=\) Nennergrad \(+1\): schräge Asymptote</p>
</div>`,
    },
    {
      id: 'einheitskreis',
      widget: 'Einheitskreis',
      sec: '4.5 · 4.6',
      title: 'Winkelfunktionen am Einheitskreis',
      nav: 'sin/cos/tan',
      explain: String.raw`<p>Am Einheitskreis gehört zum Winkel \(x\) im Bogenmaß (der Länge des Kreisbogens) der Punkt \((\cos x;\sin x)\). Daher gilt immer \(\sin^2 x+\cos^2 x=1\). Der Tangens \(\tan x=\frac{\sin x}{\cos x}\) ist der Abschnitt auf der senkrechten Tangente im Punkt \((1;0)\) und für \(\cos x=0\) nicht definiert. Umgerechnet wird mit \(180^\circ=\pi\): \(30^\circ=\frac{\pi}{6}\), \(90^\circ=\frac{\pi}{2}\).</p>
<p>Wichtige Werte: \(\sin\frac{\pi}{6}=\frac{1}{2}\), \(\cos\frac{\pi}{6}=\frac{\sqrt{3}}{2}\approx 0{,}866\), \(\sin\frac{\pi}{4}=\cos\frac{\pi}{4}=\frac{\sqrt{2}}{2}\). Sinus und Kosinus sind \(2\pi\)-periodisch, der Tangens \(\pi\)-periodisch; \(\sin\) ist ungerade, \(\cos\) gerade, und \(\cos x=\sin\left(x+\frac{\pi}{2}\right)\).</p>
<p>Trägst du den Winkel auf der x-Achse ab, entstehen im zweiten Bild die Kurven: Die Höhe des Punktes ergibt die Sinuskurve, seine waagerechte Lage die Kosinuskurve.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Klicke auf „30°“: Die <span class="c-red">rote</span> Sinusstrecke ist genau halb so lang wie der Radius, die Anzeige zeigt \(x=\frac{\pi}{6}\) und \(\sin x=0{,}5\).</li>
  <li>Klicke auf „90°“: Der Kosinus ist 0, die <span class="c-green">grüne</span> Tangensstrecke verschwindet, und die Anzeige meldet „tan x = ±∞ (Polstelle)“.</li>
  <li>Ziehe den Punkt auf dem Kreis in den dritten Quadranten: Sinus und Kosinus werden beide negativ, der Tangens ist wieder positiv.</li>
  <li>Bewege den Regler „x“ einmal ganz durch: Die Summe \(\sin^2 x+\cos^2 x\) in der Anzeige bleibt immer 1.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\sin^2 x+\cos^2 x=1\) &nbsp;·&nbsp; \(\tan x=\frac{\sin x}{\cos x}\) für \(\cos x\ne 0\)</p>
  <p>\(180^\circ=\pi\) &nbsp;·&nbsp; \(\sin\frac{\pi}{6}=\frac{1}{2}\), \(\cos\frac{\pi}{6}=\frac{\sqrt{3}}{2}\), \(\sin\frac{\pi}{4}=\frac{\sqrt{2}}{2}\)</p>
  <p>\(\sin(x+2\pi)=\sin x\), \(\tan(x+\pi)=\tan x\) &nbsp;·&nbsp; \(\sin(-x)=-\sin x\), \(\cos(-x)=\cos x\)</p>
</div>`,
    },
    {
      id: 'explog',
      widget: 'ExpLog',
      sec: '4.7',
      title: 'Exponentialfunktion und Logarithmus',
      nav: 'exp/log',
      explain: String.raw`<p>Für eine Basis \(b\gt 0\), \(b\ne 1\) ist \(f(x)=b^x\) auf ganz \(\mathbb{R}\) definiert, immer positiv und geht durch \((0;1)\); für \(b\gt 1\) wächst sie streng monoton, für \(0\lt b\lt 1\) fällt sie. Die wichtigste Basis ist \(e\approx 2{,}718\), denn \((e^x)'=e^x\). Jede andere Basis führst du darauf zurück: \(b^x=e^{x\ln b}\).</p>
<p>Der Logarithmus \(\log_b\) ist die Umkehrfunktion: \(\log_b y=x\Leftrightarrow b^x=y\), definiert für \(y\gt 0\). Sein Graph ist der von \(b^x\), gespiegelt an \(y=x\), und geht durch \((1;0)\). Der natürliche Logarithmus ist \(\ln=\log_e\), und es gilt \(\log_b y=\frac{\ln y}{\ln b}\).</p>
<p>Die Rechenregeln folgen aus \(b^{x+y}=b^x\,b^y\), für \(u,v\gt 0\): \(\log_b(uv)=\log_b u+\log_b v\), \(\log_b\frac{u}{v}=\log_b u-\log_b v\), \(\log_b u^r=r\log_b u\). Beispiel: \(\log_2 8=\log_2 2+\log_2 4=1+2=3\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Beim Start zeigt der Punkt \(2^{1{,}5}=2\sqrt{2}\approx 2{,}828\), der <span class="c-red">rote</span> Spiegelpunkt dazu \(\log_2 2{,}828\approx 1{,}5\). Ziehe den Punkt: Die Koordinaten tauschen immer die Plätze.</li>
  <li>Klicke auf „b = e“: In der Umrechnungszeile wird \(\ln b=1\), und \(b^x\) ist einfach \(e^x\).</li>
  <li>Schiebe die „Basis“ unter 1: Beide Kurven fallen jetzt. Genau bei 1 wird \(1^x=1\) konstant und nicht umkehrbar, darum ist \(b=1\) als Basis verboten.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(b^x=e^{x\ln b}\) &nbsp;·&nbsp; \(\log_b y=\frac{\ln y}{\ln b}\) &nbsp;·&nbsp; \(\log_b y=x\Leftrightarrow b^x=y\)</p>
  <p>\(\log_b(uv)=\log_b u+\log_b v\) &nbsp;·&nbsp; \(\log_b\frac{u}{v}=\log_b u-\log_b v\) &nbsp;·&nbsp; \(\log_b u^r=r\log_b u\) (\(u,v\gt 0\))</p>
  <p>\(e^0=1\), \(\ln 1=0\), \(\ln e=1\) &nbsp;·&nbsp; \(\ln x\) nur für \(x\gt 0\)</p>
</div>`,
    },
    {
      id: 'hyperbolisch',
      widget: 'Hyperbel',
      sec: '4.8',
      title: 'Hyperbolische Funktionen',
      nav: 'sinh/cosh',
      explain: String.raw`<p>Die hyperbolischen Funktionen sind aus \(e^x\) gebaut: \(\cosh x=\frac{e^x+e^{-x}}{2}\), \(\sinh x=\frac{e^x-e^{-x}}{2}\) und \(\tanh x=\frac{\sinh x}{\cosh x}\). \(\cosh\) ist gerade mit dem Minimum \(\cosh 0=1\) (die Form einer durchhängenden Kette), \(\sinh\) ist ungerade und streng monoton wachsend, \(\tanh\) bleibt zwischen \(-1\) und \(1\).</p>
<p>Statt \(\sin^2 t+\cos^2 t=1\) gilt \(\cosh^2 t-\sinh^2 t=1\): Der Punkt \((\cosh t;\sinh t)\) liegt auf dem rechten Ast der Hyperbel \(x^2-y^2=1\), so wie \((\cos t;\sin t)\) auf dem Kreis. Der Parameter \(t\) ist das Doppelte der Fläche des Sektors zwischen Ursprung und Hyperbel. Beim Ableiten gibt es kein Minuszeichen: \((\sinh x)'=\cosh x\) und \((\cosh x)'=\sinh x\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Schiebe „t“ auf 0: Der Punkt liegt bei \((1;0)\), der Sektor ist leer, \(\cosh 0=1\) und \(\sinh 0=0\).</li>
  <li>Beim Start mit \(t=0{,}9\) zeigt die Anzeige \(\cosh^2 t-\sinh^2 t=2{,}0537-1{,}0537=1\). Bewege „t“ beliebig, das Ergebnis bleibt 1.</li>
  <li>Schiebe „t“ auf 2: <span class="c-green">tanh</span> ist schon fast 1, während sich <span class="c-ink">cosh</span> und <span class="c-red">sinh</span> an die gestrichelte Kurve \(\frac{e^x}{2}\) anschmiegen.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(\cosh x=\frac{e^x+e^{-x}}{2}\) &nbsp;·&nbsp; \(\sinh x=\frac{e^x-e^{-x}}{2}\) &nbsp;·&nbsp; \(\tanh x=\frac{\sinh x}{\cosh x}\)</p>
  <p>\(\cosh^2 x-\sinh^2 x=1\) &nbsp;·&nbsp; \((\sinh x)'=\cosh x\), \((\cosh x)'=\sinh x\)</p>
</div>`,
    },
  ],
};
