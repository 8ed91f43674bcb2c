// Typical mistakes of chapter 7, in topic order; each names the error and its correct form.
export const mistakes7: Record<string, string[]> = {
  riemann: [
    String.raw`Die Untersumme nimmt auf jedem Streifen das <b>Minimum</b> von \(f\), nicht einfach den linken Randwert; beides stimmt nur überein, wo das Minimum links liegt, etwa bei wachsendem \(f\).`,
    String.raw`Fläche unter der x-Achse zählt im Integral negativ: \(\int_0^{2\pi}\sin x\,dx=0\), die Fläche zwischen Graph und Achse ist aber 4.`,
  ],
  hauptsatz: [
    String.raw`Die Konstante nicht vergessen: Alle Stammfunktionen von \(\cos x\) sind \(\sin x+c\); erst im bestimmten Integral fällt \(c\) weg.`,
    String.raw`Die Reihenfolge zählt: \(\int_a^b f(x)\,dx=F(b)-F(a)\), nicht \(F(a)-F(b)\); vertauschte Grenzen ändern das Vorzeichen.`,
  ],
  integrationsmethoden: [
    String.raw`Bei \(\int x\,e^x\,dx\) setze \(u=x\) und \(v'=e^x\); mit \(u=e^x\), \(v'=x\) wird das neue Integral \(\int\frac{x^2}{2}e^x\,dx\) schwerer.`,
    String.raw`Bei der Substitution auch \(dx\) und die Grenzen ersetzen: Aus \(u=x^2\) folgt \(du=2x\,dx\), und \(\int_1^2\) wird zu \(\int_1^4\).`,
    String.raw`Partialbrüche erst nach der Polynomdivision: Ist der Zählergrad ≥ Nennergrad, passt der Ansatz \(\frac{A}{x-x_1}+\frac{B}{x-x_2}\) allein nicht.`,
  ],
  uneigentlich: [
    String.raw`\(\int_{-1}^{1}\frac{dx}{x^2}=\left[-\frac{1}{x}\right]_{-1}^{1}=-2\) ist falsch: Der Pol bei 0 liegt im Intervall, das Integral divergiert.`,
    String.raw`\(f(x)\to 0\) für \(x\to\infty\) reicht nicht: \(\int_1^{\infty}\frac{dx}{x}\) divergiert, erst \(\frac{1}{x^p}\) mit \(p\gt 1\) konvergiert.`,
  ],
  numerisch: [
    String.raw`Bei der Trapezregel zählen die Randwerte nur halb: \(T=h\left(\frac{f_0}{2}+f_1+\dots+\frac{f_N}{2}\right)\), nicht \(h\left(f_0+f_1+\dots+f_N\right)\).`,
    String.raw`Simpson braucht eine gerade Zahl von Teilintervallen; die Gewichte lauten \(1,4,2,4,\dots,2,4,1\), nicht \(1,4,4,\dots,4,1\).`,
  ],
  kurven: [
    String.raw`Die Wurzel steht unter dem Integral: \(L=\int\sqrt{x'^2+y'^2}\,dt\), nicht \(\sqrt{\int\left(x'^2+y'^2\right)dt}\) und nicht \(\int\left(x'+y'\right)dt\).`,
    String.raw`Der Krümmungsradius ist \(\frac{1}{|\kappa|}\), nicht \(|\kappa|\): Ein Kreis mit Radius 2 hat die Krümmung \(\frac{1}{2}\).`,
  ],
  rotation: [
    String.raw`Beim Volumen wird \(f\) quadriert: \(V=\pi\int_a^b f(x)^2\,dx\), nicht \(\pi\left(\int_a^b f(x)\,dx\right)^2\).`,
    String.raw`In der Mantelfläche fehlt oft die Wurzel: \(M=2\pi\int_a^b f\sqrt{1+f'^2}\,dx\), nicht \(2\pi\int_a^b f\,dx\).`,
  ],
  schwerpunkt: [
    String.raw`Bei \(y_s\) fehlt gern der Faktor \(\frac{1}{2}\): \(y_s=\frac{1}{2A}\int_a^b f(x)^2\,dx\), denn jeder Streifen hat seinen Schwerpunkt bei \(\frac{f(x)}{2}\).`,
  ],
};
