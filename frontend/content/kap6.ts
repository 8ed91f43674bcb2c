import type { Chapter } from './types';

export const kap6: Chapter = {
  id: 'kap6',
  title: 'Kapitel 6 · Differenzialrechnung',
  small: 'Ableitung, Extremwerte, Mittelwertsatz, Taylor, Newton',
  nav: '6 Ableitungen',
  lead: String.raw`Die Ableitung ist die <mark>Steigung der Tangente</mark>, also die momentane Änderungsrate. Fast alles in diesem Kapitel folgt aus diesem einen Bild.`,
  topics: [
    {
      id: 'ableitung',
      widget: 'Sekante',
      sec: '6.1',
      title: 'Von der Sekante zur Tangente',
      nav: 'Ableitung',
      explain: String.raw`<p>Die Sekante durch \((x_0,f(x_0))\) und \((x_0+h,f(x_0+h))\) hat als Steigung den Differenzenquotienten \(\frac{f(x_0+h)-f(x_0)}{h}\). \(f\) heißt <b>differenzierbar</b> in \(x_0\), wenn sein Grenzwert \(f'(x_0)=\lim_{h\to 0}\frac{f(x_0+h)-f(x_0)}{h}\) existiert, für \(h\to 0\) von rechts und von links mit demselben Wert. Dann ist \(f'(x_0)\) die Steigung der Tangente \(t(x)=f(x_0)+f'(x_0)(x-x_0)\).</p>
<p>Beispiel \(f(x)=x^2\), \(x_0=1\): \(\frac{(1+h)^2-1}{h}=\frac{2h+h^2}{h}=2+h\to 2\). Für \(h=1{,}5\) hat die Sekante die Steigung \(3{,}5\), für \(h=0{,}01\) schon \(2{,}01\). Die Tangente ist \(t(x)=1+2(x-1)=2x-1\).</p>
<p>Ein Knick verhindert die Ableitung: Bei \(|x|\) in 0 ist der Quotient von rechts immer \(1\), von links immer \(-1\). Stetig ist \(|x|\) dort trotzdem.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Ziehe „h“ von 1,5 gegen 0: Die <span class="c-red">rote</span> Sekante dreht sich in die <span class="c-green">grüne</span> Tangente, bei „x^2“ und \(x_0=1\) geht ihre Steigung gegen 2.</li>
  <li>Vergleiche in der Tabelle die Zeilen „von rechts“ und „von links (−h)“: Bei „x^2“ liefern sie \(2+h\) und \(2-h\), beide streben gegen 2.</li>
  <li>Wähle „abs(x)“ und ziehe den Punkt auf \(x_0=0\): Links steht \(-1\), rechts \(1\), die Anzeige meldet „nicht differenzierbar“, und statt der Tangente erscheinen zwei Halbtangenten.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(f'(x_0)=\lim_{h\to 0}\frac{f(x_0+h)-f(x_0)}{h}\): Sekantensteigung \(\to\) Tangentensteigung</p>
  <p>Tangente: \(t(x)=f(x_0)+f'(x_0)\,(x-x_0)\)</p>
  <p>differenzierbar \(\Rightarrow\) stetig, aber nicht umgekehrt (Beispiel \(|x|\) in 0)</p>
</div>`,
    },
    {
      id: 'ableitungsfunktion',
      widget: 'AbleitungsGraph',
      sec: '6.1',
      title: 'Ableitungsfunktion und Ableitungsregeln',
      nav: 'Regeln',
      explain: String.raw`<p>Ordnest du jeder Stelle \(x\) die Tangentensteigung \(f'(x)\) zu, entsteht die Ableitungsfunktion \(f'\). Ist \(f'\gt 0\) auf einem Intervall, steigt \(f\) dort, ist \(f'\lt 0\), fällt \(f\) dort, und jede Stelle mit waagerechter Tangente ist eine Nullstelle von \(f'\).</p>
<p>Du musst nicht jedes Mal den Grenzwert bilden. Es genügen wenige Grundableitungen, \((x^n)'=n\,x^{n-1}\), \((\sin x)'=\cos x\), \((e^x)'=e^x\), \((\ln x)'=\frac{1}{x}\), und die Regeln für Summe, Faktor, Produkt, Quotient und Verkettung. Beispiele: Produktregel \((x^2\sin x)'=2x\sin x+x^2\cos x\), Kettenregel \(\left(e^{-x^2}\right)'=-2x\,e^{-x^2}\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Ziehe den Punkt auf \(f(x)=x^3-3x\) nach \(x=1\): Die <span class="c-green">grüne</span> Tangente liegt waagerecht, die <span class="c-red">rote</span> Kurve \(f'(x)=3x^2-3\) hat dort ihre Nullstelle.</li>
  <li>Tippe <code>x^2 sin(x)</code> ein und ziehe den Punkt nach \(x=2\): Die Anzeige zeigt \(f'(2)\approx 1{,}9726\), genau \(4\sin 2+4\cos 2\) aus der Produktregel.</li>
  <li>Wähle „sin(x)“: Die <span class="c-red">rote</span> Ableitungskurve ist die um \(\frac{\pi}{2}\) nach links verschobene Sinuskurve, also \(\cos x\).</li>
  <li>Bei „ln(x)“ ist \(f'(x)=\frac{1}{x}\): Je weiter rechts der Punkt, desto flacher die Tangente, aber sie wird nie waagerecht.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\((x^n)'=n\,x^{n-1}\) &nbsp;·&nbsp; \((\sin x)'=\cos x\) &nbsp;·&nbsp; \((\cos x)'=-\sin x\) &nbsp;·&nbsp; \((e^x)'=e^x\) &nbsp;·&nbsp; \((\ln x)'=\frac{1}{x}\)</p>
  <p>Produktregel \((uv)'=u'v+uv'\) &nbsp;·&nbsp; Quotientenregel \(\left(\frac{u}{v}\right)'=\frac{u'v-uv'}{v^2}\)</p>
  <p>Kettenregel \(\big(f(g(x))\big)'=f'(g(x))\cdot g'(x)\): äußere mal innere Ableitung</p>
</div>`,
    },
    {
      id: 'extremwerte',
      widget: 'Kurvendiskussion',
      sec: '6.2',
      title: 'Extremwerte und Wendepunkte',
      nav: 'Extremwerte',
      explain: String.raw`<p>Hat ein differenzierbares \(f\) an einer inneren Stelle \(x_0\) seines Definitionsbereichs ein lokales Extremum, dann ist \(f'(x_0)=0\). Diese Bedingung ist nur <b>notwendig</b>: Solche stationären Stellen sind Kandidaten. Wechselt \(f'\) dort das Vorzeichen von \(+\) nach \(-\), liegt ein Hochpunkt vor, von \(-\) nach \(+\) ein Tiefpunkt. Hat \(f'\) nahe \(x_0\) links und rechts dasselbe Vorzeichen, ist dort kein Extremum, sondern ein Sattelpunkt.</p>
<p>Hinreichend ist auch der \(f''\)-Test: \(f'(x_0)=0\) und \(f''(x_0)\gt 0\) ergibt ein Minimum, \(f''(x_0)\lt 0\) ein Maximum; bei \(f''(x_0)=0\) entscheidet er nichts. Wendepunkte sind Stellen, an denen \(f''\) das Vorzeichen wechselt, also die Krümmung umschlägt.</p>
<p>Beispiel \(f(x)=x^3-3x\): \(f'(x)=3x^2-3=0\) bei \(x=\pm 1\). Mit \(f''(x)=6x\) ist \(f''(-1)=-6\lt 0\), also Hochpunkt \((-1;2)\), und \(f''(1)=6\gt 0\), also Tiefpunkt \((1;-2)\). Der Wendepunkt liegt bei \(x=0\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Beim Start mit <code>x^3 - 3x</code> steht der <span class="c-red">rote</span> Hochpunkt HP bei \(x=-1\), der <span class="c-green">grüne</span> Tiefpunkt TP bei \(x=1\) und der violette Wendepunkt bei 0. Schalte „f″ zeigen (grün)“ ein: \(f''\) wechselt dort das Vorzeichen.</li>
  <li>Wähle „x^3“: Bei 0 ist \(f'=0\), aber die Anzeige nennt einen „Sattelpunkt (kein Extremum)“.</li>
  <li>Wähle <code>x^4</code>: Auch hier ist \(f''(0)=0\), trotzdem ist 0 ein Minimum, denn \(f'(x)=4x^3\) wechselt von \(-\) nach \(+\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>notwendig (innere Stelle): \(f'(x_0)=0\) &nbsp;·&nbsp; hinreichend: Vorzeichenwechsel von \(f'\) in \(x_0\)</p>
  <p>\(f'(x_0)=0\) und \(f''(x_0)\gt 0\): Minimum &nbsp;·&nbsp; \(f'(x_0)=0\) und \(f''(x_0)\lt 0\): Maximum</p>
  <p>Wendepunkt: \(f''\) wechselt das Vorzeichen; \(f''(x_0)=0\) allein reicht nicht.</p>
</div>`,
    },
    {
      id: 'mittelwertsatz',
      widget: 'Mittelwertsatz',
      sec: '6.2',
      title: 'Satz von Rolle und Mittelwertsatz',
      nav: 'Mittelwertsatz',
      explain: String.raw`<p>Satz von Rolle: Ist \(f\) auf \([a,b]\) stetig, in \((a,b)\) differenzierbar und gilt \(f(a)=f(b)\), dann gibt es ein \(\xi\in(a,b)\) mit \(f'(\xi)=0\). Zwischen zwei gleich hohen Punkten liegt eine waagerechte Tangente.</p>
<p>Der Mittelwertsatz kippt dieses Bild: Unter denselben Voraussetzungen, aber ohne \(f(a)=f(b)\), gibt es ein \(\xi\in(a,b)\) mit \(f'(\xi)=\frac{f(b)-f(a)}{b-a}\). Irgendwo ist die Tangente parallel zur Sekante, die momentane Änderungsrate gleich der mittleren.</p>
<p>Beispiel \(f(x)=x^2\) auf \([0;2]\): Die Sekante hat die Steigung \(\frac{4-0}{2}=2\), und \(f'(\xi)=2\xi=2\) gibt \(\xi=1\). Eine Folgerung: Ist \(f'=0\) auf einem Intervall, so ist \(f\) dort konstant; ist \(f'\gt 0\), so wächst \(f\) streng monoton.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Ziehe bei \(x^3-3x\) die Punkte a und b: Die <span class="c-green">grünen</span> Tangenten an den Stellen ξ laufen immer parallel zur <span class="c-red">roten</span> Sekante. Beim Start gibt es zwei solche Stellen, \(\xi\approx\pm 0{,}9165\).</li>
  <li>Wähle „x^2“ und lege a und b symmetrisch, etwa auf \(-1\) und \(1\): Die Sekante ist waagerecht, \(\xi=0\), und die Anzeige nennt den Satz von Rolle.</li>
  <li>Bei „sqrt(x + 3)“ gibt es immer genau ein ξ, weil \(f'\) streng fällt.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Rolle: \(f(a)=f(b)\) \(\Rightarrow\) \(f'(\xi)=0\) für ein \(\xi\in(a,b)\)</p>
  <p>Mittelwertsatz: \(f'(\xi)=\frac{f(b)-f(a)}{b-a}\) für ein \(\xi\in(a,b)\), wenn \(f\) auf \([a,b]\) stetig und in \((a,b)\) differenzierbar ist</p>
</div>`,
    },
    {
      id: 'lhospital',
      widget: 'Hospital',
      sec: '6.2',
      title: 'Regel von de l’Hospital',
      nav: 'l’Hospital',
      explain: String.raw`<p>Führt \(\lim_{x\to a}\frac{f(x)}{g(x)}\) auf einen unbestimmten Ausdruck \(\frac{0}{0}\) oder \(\frac{\infty}{\infty}\), so gilt \(\lim_{x\to a}\frac{f(x)}{g(x)}=\lim_{x\to a}\frac{f'(x)}{g'(x)}\), falls der Grenzwert der Ableitungen existiert. Zähler und Nenner werden <b>getrennt</b> abgeleitet, nicht mit der Quotientenregel.</p>
<p>Beispiel: \(\lim_{x\to 0}\frac{e^x-1}{x}\) ist vom Typ \(\frac{0}{0}\), Ableiten gibt \(\frac{e^x}{1}\to 1\). Steht nach dem Ableiten wieder \(\frac{0}{0}\) da, wendest du die Regel noch einmal an: \(\lim_{x\to 0}\frac{1-\cos x}{x^2}=\lim_{x\to 0}\frac{\sin x}{2x}\) \({}=\lim_{x\to 0}\frac{\cos x}{2}=\frac{1}{2}\).</p>
<p>Andere Typen wie \(0\cdot\infty\) oder \(\infty-\infty\) formst du erst in einen Bruch um, etwa \(x\ln x=\frac{\ln x}{1/x}\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Wähle „sin x / x, x → 0“: In der Tabelle nähern sich die Zeilen „f/g“ und „f′/g′“ beide der 1, und die <span class="c-red">rote</span> Kurve \(\frac{\cos x}{1}\) läuft durch den <span class="c-green">grünen</span> Punkt.</li>
  <li>Bei „(1 − cos x)/x², x → 0“ ist auch \(\frac{\sin x}{2x}\) in 0 noch vom Typ \(\frac{0}{0}\): Erst zweimaliges Ableiten liefert \(\frac{1}{2}\).</li>
  <li>„(x² − 4)/(x − 2), x → 2“ geht auch ohne l’Hospital: Kürzen gibt \(x+2\to 4\), genau wie \(\frac{2x}{1}\).</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>Typ \(\frac{0}{0}\) oder \(\frac{\infty}{\infty}\): \(\lim\frac{f}{g}=\lim\frac{f'}{g'}\), wenn \(\lim\frac{f'}{g'}\) existiert</p>
  <p>Zähler und Nenner einzeln ableiten &nbsp;·&nbsp; vorher immer den Typ prüfen</p>
  <p>\(0\cdot\infty\) und \(\infty-\infty\) erst in einen Bruch umformen</p>
</div>`,
    },
    {
      id: 'taylor',
      widget: 'Taylor',
      sec: '6.3',
      title: 'Taylor-Polynome und Taylor-Reihen',
      nav: 'Taylor',
      explain: String.raw`<p>Das Taylor-Polynom vom Grad \(n\) um \(x_0\) ist \(T_n(x)=\sum_{k=0}^{n}\frac{f^{(k)}(x_0)}{k!}(x-x_0)^k\). Es hat in \(x_0\) denselben Wert und dieselben ersten \(n\) Ableitungen wie \(f\): \(T_1\) ist die Tangente, \(T_2\) die Schmiegparabel.</p>
<p>Der Fehler ist das Restglied \(R_n(x)=f(x)-T_n(x)\) \({}=\frac{f^{(n+1)}(\xi)}{(n+1)!}(x-x_0)^{n+1}\) mit einem \(\xi\) zwischen \(x_0\) und \(x\). Ist \(f\) beliebig oft differenzierbar, entsteht für \(n\to\infty\) die Taylor-Reihe; sie stellt \(f\) genau dort dar, wo \(R_n(x)\to 0\) geht.</p>
<p>Beispiel \(e^x\) um 0: Alle Ableitungen sind \(e^0=1\), also \(T_3(x)=1+x+\frac{x^2}{2}+\frac{x^3}{6}\). Bei \(x=1\) gibt das \(2{,}6667\), der Fehler zu \(e\) ist \(0{,}0516\).</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Erhöhe bei „eˣ“ den „Grad“ von 3 auf 8: Die <span class="c-red">rote</span> Kurve schmiegt sich immer weiter an, der Fehler bei \(x_0+1\) fällt unter \(10^{-5}\).</li>
  <li>Wähle „sin x“ mit Entwicklungspunkt 0: Es kommen nur ungerade Potenzen vor, darum ist \(T_2=T_1=x\) und erst \(T_3\) bringt \(-\frac{x^3}{6}\) dazu.</li>
  <li>Wähle „1/(1 − x)“ und erhöhe den Grad: Für \(|x|\lt 1\) nähert sich das Polynom an, außerhalb läuft es davon. Das ist der Konvergenzradius 1 der geometrischen Reihe.</li>
  <li>Verschiebe den „Entwicklungspunkt“: Das Polynom passt immer um den violetten Punkt herum am besten.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(T_n(x)=\sum_{k=0}^{n}\frac{f^{(k)}(x_0)}{k!}(x-x_0)^k\)</p>
  <p>Restglied \(R_n(x)=\frac{f^{(n+1)}(\xi)}{(n+1)!}(x-x_0)^{n+1}\), \(\xi\) zwischen \(x_0\) und \(x\)</p>
  <p>\(e^x=\sum_{k=0}^{\infty}\frac{x^k}{k!}\) &nbsp;·&nbsp; \(\sin x=x-\frac{x^3}{3!}+\frac{x^5}{5!}-\dots\) &nbsp;·&nbsp; \(\cos x=1-\frac{x^2}{2!}+\frac{x^4}{4!}-\dots\)</p>
</div>`,
    },
    {
      id: 'newton',
      widget: 'Newton',
      sec: '6.4',
      title: 'Newton-Verfahren',
      nav: 'Newton',
      explain: String.raw`<p>Das Newton-Verfahren sucht eine Nullstelle von \(g\): Lege im Punkt \((x_n,g(x_n))\) die Tangente an und nimm ihren Schnittpunkt mit der x-Achse als nächsten Wert, \(x_{n+1}=x_n-\frac{g(x_n)}{g'(x_n)}\).</p>
<p>Beispiel \(g(x)=x^2-2\) mit \(x_0=3\): \(x_1=3-\frac{7}{6}\approx 1{,}8333\), \(x_2\approx 1{,}4621\), \(x_3\approx 1{,}4150\), \(x_4\approx 1{,}414214\). Nahe einer einfachen Nullstelle konvergiert das Verfahren quadratisch: Die Zahl der richtigen Stellen verdoppelt sich ungefähr mit jedem Schritt.</p>
<p>Es kann auch scheitern: bei \(g'(x_n)=0\) (waagerechte Tangente), bei einem Startwert zu weit weg oder in einem Zyklus. Für <code>x^3 - 2x + 2</code> mit \(x_0=0\) springt es ewig zwischen 0 und 1.</p>
<h4>Probier's aus</h4>
<ul class="try">
  <li>Stelle „Schritte“ von 4 auf 5: Erst dann meldet die Anzeige „Nullstelle gefunden“, und in der Tabelle siehst du, wie sich die richtigen Stellen verdoppeln.</li>
  <li>Ziehe bei \(x^2-2\) den Startwert \(x_0\) auf 0: Die Tangente ist waagerecht, die Anzeige meldet den „Abbruch“.</li>
  <li>Wähle „x³ − 2x + 2 (pendelt bei x₀ = 0)“: Die <span class="c-red">roten</span> Tangenten laufen im Kreis zwischen 0 und 1. Ziehe den Startwert auf \(-1{,}5\), dann konvergiert es gegen die Nullstelle bei \(-1{,}7693\).</li>
  <li>Bei „arctan x (divergiert ab |x₀| ≈ 1,39)“ konvergiert der Start bei 1,2 noch. Ziehe \(x_0\) auf 1,5: Die Werte springen immer weiter nach außen.</li>
</ul>
<div class="merke"><span class="tag">Merke</span>
  <p>\(x_{n+1}=x_n-\frac{g(x_n)}{g'(x_n)}\): die Nullstelle der Tangente in \(x_n\)</p>
  <p>nahe einer einfachen Nullstelle quadratische Konvergenz &nbsp;·&nbsp; versagt bei \(g'(x_n)=0\), schlechtem Startwert oder einem Zyklus</p>
</div>`,
    },
  ],
};
