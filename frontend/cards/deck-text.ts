// The built-in deck. Card ids are section label plus position, so cards are only ever appended.
export const deckText = String.raw`# Karteikarten zu Kapitel 1-8 (Mathematische Grundlagen)
# Format:  ## Kapitel | Abschnitt | Sprungmarke der Visualisierung
#          Q: Frage (darf mehrzeilig sein)
#          A: Antwort; jede weitere Zeile wird ein Absatz, Zeilen mit "- " werden zu einer Liste.
# Karten sind durch Leerzeilen getrennt. Formeln in TeX zwischen \( und \).
# Achtung: Die Karten-ID ergibt sich aus Abschnitt + Position (z. B. "2.7 Kreuzprodukt#2").
# Neue Karten am Ende eines Abschnitts anhängen, damit gespeicherter Fortschritt passt.

## 1 | 1.1 Mengen | mengen
Q: Was bedeuten \(A\cap B\), \(A\cup B\) und \(A\setminus B\)?
A: - \(A\cap B=\{x\mid x\in A\text{ und }x\in B\}\) (Schnittmenge)
- \(A\cup B=\{x\mid x\in A\text{ oder }x\in B\}\) (Vereinigung)
- \(A\setminus B=\{x\mid x\in A\text{ und }x\notin B\}\) (Differenz)

Q: Wann gilt \(A\subseteq B\), und wie zeigt man \(A=B\)?
A: \(A\subseteq B\) heißt: Jedes Element von A liegt auch in B, also \(x\in A\Rightarrow x\in B\).
\(A=B\) zeigt man über beide Inklusionen: \(A\subseteq B\) <b>und</b> \(B\subseteq A\).

Q: Was ist das kartesische Produkt \(A\times B\)?
A: Die Menge aller geordneten Paare: \(A\times B=\{(a,b)\mid a\in A,\ b\in B\}\).
Für endliche Mengen gilt \(|A\times B|=|A|\cdot|B|\); im Allgemeinen ist \(A\times B\neq B\times A\).

Q: Wie lauten die Regeln von De Morgan?
A: Mit dem Komplement \(\overline A=G\setminus A\) in einer Grundmenge G gilt:
- \(\overline{A\cup B}=\overline A\cap\overline B\)
- \(\overline{A\cap B}=\overline A\cup\overline B\)

Q: Was heißt disjunkt, und wie viele Elemente hat \(A\cup B\)?
A: A und B heißen disjunkt, wenn \(A\cap B=\emptyset\).
Für endliche Mengen gilt \(|A\cup B|=|A|+|B|-|A\cap B|\); bei disjunkten Mengen also \(|A|+|B|\).

Q: Was ist der Unterschied zwischen \(\in\) und \(\subseteq\)?
A: \(\in\) verbindet ein Element mit einer Menge, \(\subseteq\) zwei Mengen.
Beispiel: \(1\in\{1,2\}\) und \(\{1\}\subseteq\{1,2\}\), aber \(\{1\}\in\{1,2\}\) ist falsch.
Die leere Menge ist Teilmenge jeder Menge: \(\emptyset\subseteq A\).

## 1 | 1.2 Reelle Zahlen | intervalle
Q: Wie hängen die Zahlbereiche \(\mathbb N\), \(\mathbb Z\), \(\mathbb Q\), \(\mathbb R\) zusammen?
A: \(\mathbb N\subset\mathbb Z\subset\mathbb Q\subset\mathbb R\)
- \(\mathbb N=\{1,2,3,\dots\}\), \(\mathbb N_0=\mathbb N\cup\{0\}\)
- \(\mathbb Q=\{\frac pq\mid p\in\mathbb Z,\ q\in\mathbb N\}\): die Brüche
- \(\mathbb R\setminus\mathbb Q\): die irrationalen Zahlen, z. B. \(\sqrt2\) und \(\pi\)

Q: Was bedeuten die Intervalle \([a,b]\), \((a,b)\) und \([a,b)\)?
A: - \([a,b]=\{x\in\mathbb R\mid a\le x\le b\}\): abgeschlossen
- \((a,b)=\{x\in\mathbb R\mid a\lt x\lt b\}\): offen
- \([a,b)=\{x\in\mathbb R\mid a\le x\lt b\}\): halboffen
Eine runde Klammer heißt: Der Randpunkt gehört nicht dazu.

Q: Wie schreibt man unbeschränkte Intervalle?
A: \([a,\infty)=\{x\in\mathbb R\mid x\ge a\}\), \((-\infty,b)=\{x\in\mathbb R\mid x\lt b\}\), \(\mathbb R=(-\infty,\infty)\).
An \(\pm\infty\) steht immer eine runde Klammer: \(\infty\) ist keine reelle Zahl.

Q: Was passiert mit einer Ungleichung, wenn man beide Seiten mit \(c\) multipliziert?
A: - \(c\gt0\): die Richtung bleibt, \(a\lt b\Rightarrow ca\lt cb\)
- \(c\lt0\): die Richtung kehrt sich um, \(a\lt b\Rightarrow ca\gt cb\)
Beispiel: \(-2x\lt6\Leftrightarrow x\gt-3\).

Q: Wie bestimmt man Schnitt und Vereinigung zweier Intervalle?
A: Auf der Zahlengeraden ablesen und auf die Randpunkte achten.
Beispiel: \([0,3)\cap(1,5]=(1,3)\) und \([0,3)\cup(1,5]=[0,5]\).

## 1 | 1.2 Floor, Ceil, Betrag | rundung
Q: Was bedeuten \(\lfloor x\rfloor\) und \(\lceil x\rceil\)?
A: - \(\lfloor x\rfloor\): die größte ganze Zahl \(\le x\) (abrunden)
- \(\lceil x\rceil\): die kleinste ganze Zahl \(\ge x\) (aufrunden)
<b>Vorsicht</b> bei negativen Zahlen: \(\lfloor-2{,}5\rfloor=-3\) und \(\lceil-2{,}5\rceil=-2\).

Q: Wie sind Betrag und Signum definiert?
A: \(|x|=x\) für \(x\ge0\) und \(|x|=-x\) für \(x\lt0\); also \(|x|\ge0\) und \(|{-x}|=|x|\).
\(\operatorname{sgn}(x)\) ist \(1\), \(0\) oder \(-1\) für \(x\gt0\), \(x=0\), \(x\lt0\); es gilt \(x=\operatorname{sgn}(x)\,|x|\).

## 1 | 1.2.1 Betrag und Abstand | abstand
Q: Was bedeutet \(|x-a|\) auf der Zahlengeraden?
A: Den Abstand der Zahlen x und a.
Beispiel: \(|x-3|\lt2\Leftrightarrow1\lt x\lt5\), also \(x\in(1,5)\).

Q: Wie lautet die Dreiecksungleichung?
A: \(|x+y|\le|x|+|y|\) für alle \(x,y\in\mathbb R\).
Gleichheit gilt genau dann, wenn \(xy\ge0\), also wenn x und y keine entgegengesetzten Vorzeichen haben.

Q: Wie lautet die umgekehrte Dreiecksungleichung?
A: \(\big||x|-|y|\big|\le|x-y|\) für alle \(x,y\in\mathbb R\).
Sie folgt aus der Dreiecksungleichung mit \(x=(x-y)+y\).

Q: Wie löst man eine Betragsungleichung wie \(|2x-1|\le3\)?
A: \(|u|\le c\) mit \(c\ge0\) bedeutet \(-c\le u\le c\): \(-3\le2x-1\le3\Leftrightarrow-1\le x\le2\).
Bei schwierigeren Fällen: Fallunterscheidung nach dem Vorzeichen des Betragsinhalts.

## 1 | 1.2 Supremum und Infimum | schranken
Q: Was ist eine obere Schranke, was das Supremum einer Menge \(M\subseteq\mathbb R\)?
A: s heißt obere Schranke von M, wenn \(x\le s\) für alle \(x\in M\).
Das Supremum \(\sup M\) ist die <b>kleinste</b> obere Schranke; das Infimum \(\inf M\) die größte untere Schranke.

Q: Was ist der Unterschied zwischen Supremum und Maximum?
A: Ein Maximum ist ein Supremum, das selbst zur Menge gehört.
Beispiel: \(\sup\,[0,1)=1\), aber \([0,1)\) hat kein Maximum, denn \(1\notin[0,1)\).

Q: Was sagt das Vollständigkeitsaxiom?
A: Jede nichtleere, nach oben beschränkte Teilmenge von \(\mathbb R\) hat ein Supremum in \(\mathbb R\).
In \(\mathbb Q\) gilt das nicht: \(\{x\in\mathbb Q\mid x^2\lt2\}\) hat in \(\mathbb Q\) kein Supremum.

Q: Was sind Supremum und Infimum von \(M=\{\frac1n\mid n\in\mathbb N\}\)?
A: \(\sup M=\max M=1\) (für \(n=1\)).
\(\inf M=0\), denn 0 ist eine untere Schranke, und \(\frac1n\) wird beliebig klein; wegen \(0\notin M\) hat M kein Minimum.

## 1 | 1.3 Summen und Produkte | summen
Q: Was bedeutet \(\sum_{k=1}^{n}a_k\)?
A: Die Summe \(a_1+a_2+\dots+a_n\); der Name des Laufindex ist beliebig.
Beispiel: \(\sum_{k=1}^{4}k^2=1+4+9+16=30\).

Q: Wie verschiebt man den Index einer Summe?
A: Mit \(j=k-1\): \(\sum_{k=1}^{n}a_k=\sum_{j=0}^{n-1}a_{j+1}\).
Die Grenzen verschieben sich um 1 nach unten, im Summanden wird dafür 1 addiert.

Q: Welche Rechenregeln gelten für Summen, und was gilt nicht?
A: - \(\sum_{k=1}^{n}(a_k+b_k)=\sum_{k=1}^{n}a_k+\sum_{k=1}^{n}b_k\)
- \(\sum_{k=1}^{n}c\,a_k=c\sum_{k=1}^{n}a_k\) und \(\sum_{k=1}^{n}c=n\,c\)
Aber im Allgemeinen \(\sum a_kb_k\ne\left(\sum a_k\right)\left(\sum b_k\right)\).

Q: Wie lauten die Gaußsche Summenformel und die geometrische Summe?
A: - \(\sum_{k=1}^{n}k=\frac{n(n+1)}{2}\)
- \(\sum_{k=0}^{n}q^k=\frac{1-q^{n+1}}{1-q}\) für \(q\ne1\) (für \(q=1\) ist die Summe \(n+1\))

Q: Was bedeutet \(\prod_{k=1}^{n}a_k\), und wie ist \(n!\) definiert?
A: Das Produkt \(a_1\cdot a_2\cdots a_n\); so ist \(n!=\prod_{k=1}^{n}k\).
Eine leere Summe ist 0, ein leeres Produkt 1; deshalb \(0!=1\).

## 2 | 2.1 Vektoren im Rⁿ | vektoren
Q: Wie addiert man Vektoren im \(\mathbb R^n\), und wie multipliziert man sie mit einem Skalar?
A: Komponentenweise: \(\mathbf x+\mathbf y=(x_1+y_1,\dots,x_n+y_n)^\top\) und \(\lambda\mathbf x=(\lambda x_1,\dots,\lambda x_n)^\top\).
Geometrisch: Pfeile aneinanderhängen; die Multiplikation mit \(\lambda\) streckt um den Faktor \(|\lambda|\), für \(\lambda\lt0\) mit Umkehr der Richtung.

Q: Welcher Vektor zeigt vom Punkt P zum Punkt Q?
A: Mit den Ortsvektoren \(\mathbf p\) und \(\mathbf q\): \(\mathbf q-\mathbf p\) („Spitze minus Fuß“).
Der Mittelpunkt der Strecke PQ hat den Ortsvektor \(\frac12(\mathbf p+\mathbf q)\).

## 2 | 2.1.1 Gruppe, Körper, Vektorraum | vektoren
Q: Was ist eine Gruppe \((G,\circ)\)?
A: Eine Menge G mit einer Verknüpfung \(\circ:G\times G\to G\), für die gilt:
- Assoziativität: \((a\circ b)\circ c=a\circ(b\circ c)\)
- es gibt ein neutrales Element e mit \(e\circ a=a\circ e=a\)
- zu jedem a gibt es ein Inverses \(a^{-1}\) mit \(a\circ a^{-1}=a^{-1}\circ a=e\)
Gilt zusätzlich \(a\circ b=b\circ a\), heißt die Gruppe abelsch (kommutativ).

Q: Ist \((\mathbb N,+)\) eine Gruppe?
A: <b>Nein</b>: In \(\mathbb N=\{1,2,3,\dots\}\) gibt es kein neutrales Element, und auch in \(\mathbb N_0\) hat z. B. 1 kein Inverses.
\((\mathbb Z,+)\) ist dagegen eine abelsche Gruppe mit neutralem Element 0 und dem Inversen \(-a\).

Q: Was ist ein Körper?
A: Eine Menge K mit Addition und Multiplikation, für die gilt:
- \((K,+)\) ist eine abelsche Gruppe mit neutralem Element 0
- \((K\setminus\{0\},\cdot)\) ist eine abelsche Gruppe mit neutralem Element 1
- Distributivgesetz: \(a\cdot(b+c)=a\cdot b+a\cdot c\)
Beispiele: \(\mathbb Q\), \(\mathbb R\), \(\mathbb C\); \(\mathbb Z\) nicht, denn 2 hat kein multiplikatives Inverses in \(\mathbb Z\).

Q: Was ist ein Vektorraum über einem Körper K?
A: Eine abelsche Gruppe \((V,+)\) mit einer Skalarmultiplikation \(K\times V\to V\), so dass für alle \(\lambda,\mu\in K\) und \(\mathbf x,\mathbf y\in V\) gilt:
- \(\lambda(\mathbf x+\mathbf y)=\lambda\mathbf x+\lambda\mathbf y\) und \((\lambda+\mu)\mathbf x=\lambda\mathbf x+\mu\mathbf x\)
- \((\lambda\mu)\mathbf x=\lambda(\mu\mathbf x)\) und \(1\cdot\mathbf x=\mathbf x\)

Q: Nenne Beispiele für Vektorräume über \(\mathbb R\).
A: - \(\mathbb R^n\) mit komponentenweiser Addition und Skalarmultiplikation
- die Polynome vom Grad \(\le n\)
- die reellen \(m\times n\)-Matrizen
- die Funktionen \(f:\mathbb R\to\mathbb R\) mit \((f+g)(x)=f(x)+g(x)\) und \((\lambda f)(x)=\lambda f(x)\)

## 2 | 2.2 Skalarprodukt, Norm, Winkel | skalarprodukt
Q: Wie ist das Standard-Skalarprodukt im \(\mathbb R^n\) definiert?
A: \(\mathbf x\cdot\mathbf y=\sum_{i=1}^{n}x_iy_i=x_1y_1+\dots+x_ny_n\)
Das Ergebnis ist eine Zahl, kein Vektor. Beispiel: \((1,2,3)^\top\cdot(4,-1,0)^\top=4-2+0=2\).

Q: Welche Eigenschaften hat das Skalarprodukt?
A: - symmetrisch: \(\mathbf x\cdot\mathbf y=\mathbf y\cdot\mathbf x\)
- linear: \((\lambda\mathbf x+\mathbf y)\cdot\mathbf z=\lambda\,(\mathbf x\cdot\mathbf z)+\mathbf y\cdot\mathbf z\)
- positiv definit: \(\mathbf x\cdot\mathbf x\gt0\) für \(\mathbf x\ne\mathbf 0\)

Q: Wie ist die euklidische Norm definiert, und welche Eigenschaften hat sie?
A: \(\|\mathbf x\|=\sqrt{\mathbf x\cdot\mathbf x}=\sqrt{x_1^2+\dots+x_n^2}\)
- \(\|\mathbf x\|=0\Leftrightarrow\mathbf x=\mathbf 0\) und \(\|\lambda\mathbf x\|=|\lambda|\,\|\mathbf x\|\)
- Dreiecksungleichung: \(\|\mathbf x+\mathbf y\|\le\|\mathbf x\|+\|\mathbf y\|\)
Der Einheitsvektor in Richtung \(\mathbf x\ne\mathbf 0\) ist \(\frac{\mathbf x}{\|\mathbf x\|}\).

Q: Wie berechnet man den Winkel zwischen zwei Vektoren \(\mathbf x,\mathbf y\ne\mathbf 0\)?
A: \(\cos\varphi=\frac{\mathbf x\cdot\mathbf y}{\|\mathbf x\|\,\|\mathbf y\|}\) mit \(\varphi\in[0,\pi]\).
Beispiel: \((1,0)^\top\) und \((1,1)^\top\) geben \(\cos\varphi=\frac{1}{\sqrt2}\), also \(\varphi=\frac\pi4\).

Q: Wann stehen zwei Vektoren senkrecht aufeinander?
A: \(\mathbf x\) und \(\mathbf y\) heißen orthogonal, wenn \(\mathbf x\cdot\mathbf y=0\); der Nullvektor ist zu jedem Vektor orthogonal.
Dann gilt der Satz des Pythagoras: \(\|\mathbf x+\mathbf y\|^2=\|\mathbf x\|^2+\|\mathbf y\|^2\).

Q: Was sagt die Cauchy-Schwarzsche Ungleichung?
A: \(|\mathbf x\cdot\mathbf y|\le\|\mathbf x\|\,\|\mathbf y\|\), mit Gleichheit genau dann, wenn x und y linear abhängig sind.
Darum liegt \(\frac{\mathbf x\cdot\mathbf y}{\|\mathbf x\|\,\|\mathbf y\|}\) in \([-1,1]\), und der Winkel ist wohldefiniert.

## 2 | 2.3 Lineare Unabhängigkeit | span
Q: Wann heißen \(\mathbf v_1,\dots,\mathbf v_k\) linear unabhängig?
A: Wenn \(\lambda_1\mathbf v_1+\dots+\lambda_k\mathbf v_k=\mathbf 0\) <b>nur</b> für \(\lambda_1=\dots=\lambda_k=0\) gilt.
Sonst heißen sie linear abhängig: Dann ist mindestens einer der Vektoren eine Linearkombination der anderen.

Q: Wie prüft man lineare Unabhängigkeit in der Praxis?
A: - Vektoren als Spalten einer Matrix A schreiben: unabhängig \(\Leftrightarrow\operatorname{Rang}(A)=k\)
- n Vektoren im \(\mathbb R^n\): unabhängig \(\Leftrightarrow\det A\ne0\)
- mehr als n Vektoren im \(\mathbb R^n\) sind immer abhängig, ebenso jede Familie, die \(\mathbf 0\) enthält

## 2 | 2.4 Unterräume und Basis | span
Q: Wann ist \(U\subseteq V\) ein Untervektorraum?
A: Wenn \(\mathbf 0\in U\) und U abgeschlossen ist: \(\mathbf x+\mathbf y\in U\) und \(\lambda\mathbf x\in U\) für alle \(\mathbf x,\mathbf y\in U\), \(\lambda\in\mathbb R\).
Eine Gerade im \(\mathbb R^2\) ist nur dann ein Unterraum, wenn sie durch den Ursprung geht.

Q: Was ist die lineare Hülle \(\operatorname{span}(\mathbf v_1,\dots,\mathbf v_k)\)?
A: Die Menge aller Linearkombinationen \(\lambda_1\mathbf v_1+\dots+\lambda_k\mathbf v_k\) mit \(\lambda_i\in\mathbb R\).
Sie ist der kleinste Unterraum, der alle \(\mathbf v_i\) enthält.

Q: Was ist eine Basis, was die Dimension eines Vektorraums?
A: Eine Basis von V ist ein linear unabhängiges Erzeugendensystem: Jeder Vektor aus V ist auf genau eine Weise Linearkombination der Basisvektoren.
Alle Basen von V haben gleich viele Vektoren; diese Anzahl ist \(\dim V\), z. B. \(\dim\mathbb R^n=n\).

Q: Was ist die Standardbasis des \(\mathbb R^3\), und was sind Koordinaten?
A: \(\mathbf e_1=(1,0,0)^\top\), \(\mathbf e_2=(0,1,0)^\top\), \(\mathbf e_3=(0,0,1)^\top\).
Ist \(\mathbf x=\lambda_1\mathbf b_1+\dots+\lambda_n\mathbf b_n\) für eine Basis \(\mathbf b_1,\dots,\mathbf b_n\), so sind \(\lambda_1,\dots,\lambda_n\) die Koordinaten von x bezüglich dieser Basis.

## 2 | 2.5 Orthogonale Projektion | skalarprodukt
Q: Wie projiziert man \(\mathbf x\) orthogonal auf die Richtung von \(\mathbf a\ne\mathbf 0\)?
A: \(\mathbf p=\frac{\mathbf x\cdot\mathbf a}{\mathbf a\cdot\mathbf a}\,\mathbf a\)
Der Rest \(\mathbf x-\mathbf p\) steht senkrecht auf \(\mathbf a\); die Länge der Projektion ist \(\frac{|\mathbf x\cdot\mathbf a|}{\|\mathbf a\|}\).

## 2 | 2.6 Gram-Schmidt | gramschmidt
Q: Was leistet das Gram-Schmidt-Verfahren?
A: Aus linear unabhängigen Vektoren \(\mathbf x_1,\dots,\mathbf x_k\) macht es orthonormale Vektoren \(\mathbf e_1,\dots,\mathbf e_k\) mit derselben linearen Hülle.
Für jedes j gilt sogar \(\operatorname{span}(\mathbf e_1,\dots,\mathbf e_j)=\operatorname{span}(\mathbf x_1,\dots,\mathbf x_j)\).

Q: Wie lautet ein Schritt des Gram-Schmidt-Verfahrens?
A: \(\mathbf y_j=\mathbf x_j-\sum_{i=1}^{j-1}\langle\mathbf x_j,\mathbf e_i\rangle\,\mathbf e_i\), dann \(\mathbf e_j=\frac{\mathbf y_j}{\|\mathbf y_j\|}\).
Man zieht von \(\mathbf x_j\) die Projektionen auf die schon gefundenen \(\mathbf e_i\) ab und normiert den Rest.

Q: Was ist eine Orthonormalbasis, und warum ist sie praktisch?
A: Eine Basis mit \(\langle\mathbf e_i,\mathbf e_j\rangle=0\) für \(i\ne j\) und \(\|\mathbf e_i\|=1\).
Koordinaten ohne Gleichungssystem: \(\mathbf x=\sum_{i}\langle\mathbf x,\mathbf e_i\rangle\,\mathbf e_i\).

## 2 | 2.7 Kreuzprodukt | kreuzprodukt
Q: Wie lautet das Kreuzprodukt \(\mathbf x\times\mathbf y\) im \(\mathbb R^3\)?
A: \(\mathbf x\times\mathbf y=\begin{pmatrix}x_2y_3-x_3y_2\\x_3y_1-x_1y_3\\x_1y_2-x_2y_1\end{pmatrix}\)
Merkhilfe: Die Indizes laufen zyklisch 2-3, 3-1, 1-2.

Q: Was bedeutet \(\mathbf x\times\mathbf y\) geometrisch?
A: - steht senkrecht auf x und y: \(\mathbf x\cdot(\mathbf x\times\mathbf y)=0\)
- Länge = Fläche des Parallelogramms: \(\|\mathbf x\times\mathbf y\|=\|\mathbf x\|\|\mathbf y\||\sin\varphi|\)
- Richtung nach der Rechte-Hand-Regel

Q: Welche Rechenregeln gelten für das Kreuzprodukt?
A: - antikommutativ: \(\mathbf y\times\mathbf x=-\,\mathbf x\times\mathbf y\), also \(\mathbf x\times\mathbf x=\mathbf 0\)
- linear in jedem Faktor, z. B. \((\lambda\mathbf x)\times\mathbf y=\lambda\,(\mathbf x\times\mathbf y)\)
- <b>nicht</b> assoziativ: \((\mathbf e_1\times\mathbf e_1)\times\mathbf e_2=\mathbf 0\), aber \(\mathbf e_1\times(\mathbf e_1\times\mathbf e_2)=-\mathbf e_2\)
- \(\mathbf x\times\mathbf y=\mathbf 0\Leftrightarrow\) x und y sind linear abhängig (parallel)

## 2 | 2.8 Spatprodukt | kreuzprodukt
Q: Was ist das Spatprodukt, und was bedeutet es geometrisch?
A: \((\mathbf x\times\mathbf y)\cdot\mathbf z=\det(\mathbf x,\mathbf y,\mathbf z)\), die Determinante mit x, y, z als Spalten.
Sein Betrag ist das Volumen des von x, y, z aufgespannten Spats; das Vorzeichen gibt die Orientierung (positiv bei einem Rechtssystem).

Q: Wann liegen drei Vektoren des \(\mathbb R^3\) in einer Ebene?
A: Genau dann, wenn ihr Spatprodukt null ist: \((\mathbf x\times\mathbf y)\cdot\mathbf z=0\Leftrightarrow\) x, y, z sind linear abhängig.
Verwandt: Das von x, y, z aufgespannte Tetraeder hat das Volumen \(\frac16|(\mathbf x\times\mathbf y)\cdot\mathbf z|\).

## 2 | 2.9 Geraden | geraden
Q: Wie sieht die Parameterform einer Geraden aus?
A: \(g:\ \mathbf x=\mathbf p+t\,\mathbf r\), \(t\in\mathbb R\), mit Stützvektor \(\mathbf p\) und Richtungsvektor \(\mathbf r\ne\mathbf 0\).
Die Gerade durch die Punkte P und Q hat z. B. \(\mathbf r=\mathbf q-\mathbf p\).

Q: Welche Lagen können zwei Geraden \(\mathbf p_1+t_1\mathbf r_1\) und \(\mathbf p_2+t_2\mathbf r_2\) im \(\mathbb R^3\) haben?
A: - \(\mathbf r_1\), \(\mathbf r_2\) parallel: gleich (\(\mathbf p_2\) liegt auf der ersten Geraden) oder echt parallel
- \(\mathbf r_1\), \(\mathbf r_2\) nicht parallel: schneidend, wenn \(\mathbf p_1+t_1\mathbf r_1=\mathbf p_2+t_2\mathbf r_2\) lösbar ist, sonst windschief
Test auf windschief: \((\mathbf p_2-\mathbf p_1)\cdot(\mathbf r_1\times\mathbf r_2)\ne0\).

## 2 | 2.9 Ebenen | ebenen
Q: Wie sieht die Parameterform einer Ebene aus?
A: \(E:\ \mathbf x=\mathbf p+s\,\mathbf r_1+t\,\mathbf r_2\), \(s,t\in\mathbb R\), mit Stützvektor \(\mathbf p\) und linear unabhängigen Richtungsvektoren \(\mathbf r_1\), \(\mathbf r_2\).

Q: Wie kommt man von der Parameterform zur Koordinatenform einer Ebene?
A: Normalenvektor \(\mathbf n=\mathbf r_1\times\mathbf r_2\), dann \(\mathbf n\cdot\mathbf x=\mathbf n\cdot\mathbf p\).
Ausgeschrieben: \(n_1x_1+n_2x_2+n_3x_3=c\) mit \(c=\mathbf n\cdot\mathbf p\).

Q: Wie berechnet man den Abstand eines Punktes Q von der Ebene \(\mathbf n\cdot\mathbf x=c\)?
A: \(\operatorname{dist}(Q,E)=\frac{|\mathbf n\cdot\mathbf q-c|}{\|\mathbf n\|}\) (Hessesche Normalform).
Beispiel: Ebene \(2x_1+x_2+2x_3=3\), Punkt \((1,1,2)\): \(\frac{|2+1+4-3|}{3}=\frac43\).

## 2 | 2.10 Komplexe Zahlen | komplex
Q: Was ist eine komplexe Zahl?
A: \(z=a+b\,i\) mit \(a,b\in\mathbb R\) und \(i^2=-1\); \(a=\operatorname{Re}z\) ist der Real-, \(b=\operatorname{Im}z\) der Imaginärteil.
Vorsicht: Der Imaginärteil ist die reelle Zahl b, nicht \(b\,i\). In der Gaußschen Zahlenebene ist z der Punkt \((a,b)\).

Q: Wie multipliziert man zwei komplexe Zahlen in der Form \(a+b\,i\)?
A: Ausmultiplizieren und \(i^2=-1\) benutzen: \((a+b\,i)(c+d\,i)=(ac-bd)+(ad+bc)\,i\).
Beispiel: \((1+2i)(3-i)=3-i+6i-2i^2=5+5i\).

Q: Was ist die konjugiert komplexe Zahl \(\bar z\)?
A: Für \(z=a+b\,i\) ist \(\bar z=a-b\,i\): Spiegelung an der reellen Achse.
- \(z\,\bar z=a^2+b^2=|z|^2\)
- \(\overline{z+w}=\bar z+\bar w\) und \(\overline{z\,w}=\bar z\,\bar w\)
- \(\operatorname{Re}z=\frac{z+\bar z}{2}\), \(\operatorname{Im}z=\frac{z-\bar z}{2i}\)

Q: Wie dividiert man komplexe Zahlen?
A: Mit dem konjugierten Nenner erweitern, dann wird der Nenner reell.
Beispiel: \(\frac{1+i}{1-i}=\frac{(1+i)(1+i)}{(1-i)(1+i)}=\frac{2i}{2}=i\).

Q: Was ist der Betrag \(|z|\) einer komplexen Zahl?
A: \(|z|=\sqrt{a^2+b^2}=\sqrt{z\,\bar z}\) für \(z=a+b\,i\): der Abstand von z zum Ursprung.
Es gilt \(|z\,w|=|z|\,|w|\) und die Dreiecksungleichung \(|z+w|\le|z|+|w|\).

Q: Wie sieht die Polarform einer komplexen Zahl aus?
A: \(z=r(\cos\varphi+i\sin\varphi)=r\,e^{i\varphi}\) mit \(r=|z|\) und dem Argument \(\varphi=\arg z\).
Umrechnung zurück: \(a=r\cos\varphi\), \(b=r\sin\varphi\).

Q: Wie bestimmt man das Argument von \(z=a+b\,i\), und wo ist die Falle?
A: \(\varphi=\arctan\frac ba\) stimmt <b>nur</b> für \(a\gt0\); für \(a\lt0\) kommt \(\pi\) dazu.
Beispiel: \(z=-1-i\): \(\arctan\frac{-1}{-1}=\frac\pi4\), aber \(\arg z=\frac\pi4+\pi=\frac{5\pi}4\) (gleichwertig \(-\frac{3\pi}4\)).
Für \(a=0\): \(\varphi=\frac\pi2\) bei \(b\gt0\), \(\varphi=-\frac\pi2\) bei \(b\lt0\).

Q: Was sagt die Eulersche Formel?
A: \(e^{i\varphi}=\cos\varphi+i\sin\varphi\) für alle \(\varphi\in\mathbb R\).
Folgerungen: \(|e^{i\varphi}|=1\), \(e^{i\pi}=-1\), \(e^{i\varphi+2\pi i}=e^{i\varphi}\).

Q: Wie multipliziert und dividiert man in Polarform?
A: Beträge multiplizieren, Argumente addieren: \(r_1e^{i\varphi_1}\cdot r_2e^{i\varphi_2}=r_1r_2\,e^{i(\varphi_1+\varphi_2)}\).
Beim Dividieren die Beträge dividieren und die Argumente subtrahieren.
Die Multiplikation mit \(i=e^{i\pi/2}\) dreht also um 90° gegen den Uhrzeigersinn.

Q: Wie berechnet man \(z^n\) in Polarform (Formel von de Moivre)?
A: \((r\,e^{i\varphi})^n=r^n\,e^{in\varphi}\), also \((\cos\varphi+i\sin\varphi)^n=\cos(n\varphi)+i\sin(n\varphi)\).
Beispiel: \(1+i=\sqrt2\,e^{i\pi/4}\), also \((1+i)^8=(\sqrt2)^8e^{2\pi i}=16\).

Q: Wie löst man \(w^n=z\) mit \(z=r\,e^{i\varphi}\ne0\)?
A: Es gibt genau n Lösungen: \(w_k=\sqrt[n]{r}\,e^{i(\varphi+2\pi k)/n}\) für \(k=0,1,\dots,n-1\).
Sie bilden ein regelmäßiges n-Eck auf dem Kreis mit Radius \(\sqrt[n]{r}\) um den Ursprung.

Q: Welche Lösungen hat \(z^3=1\)?
A: Die dritten Einheitswurzeln \(z_k=e^{2\pi ik/3}\), \(k=0,1,2\):
- \(z_0=1\)
- \(z_1=-\frac12+\frac{\sqrt3}{2}i\)
- \(z_2=-\frac12-\frac{\sqrt3}{2}i\)

Q: Wie löst man eine quadratische Gleichung mit negativer Diskriminante?
A: \(z^2+pz+q=0\) mit \(\frac{p^2}{4}-q\lt0\) hat die konjugierten Lösungen \(z=-\frac p2\pm i\sqrt{q-\frac{p^2}{4}}\).
Beispiel: \(z^2+2z+5=0\) hat die Lösungen \(z=-1\pm2i\).

Q: Was sagt der Fundamentalsatz der Algebra?
A: Jedes Polynom vom Grad \(n\ge1\) mit komplexen Koeffizienten hat in \(\mathbb C\) genau n Nullstellen, mit Vielfachheit gezählt; es zerfällt in Linearfaktoren.
Hat das Polynom reelle Koeffizienten, treten nicht reelle Nullstellen in konjugierten Paaren \(z\), \(\bar z\) auf.

## 3 | 3.1 Lineare Gleichungssysteme | interpolation
Q: Was ist ein lineares Gleichungssystem, und wie schreibt man es kurz?
A: m Gleichungen \(a_{i1}x_1+\dots+a_{in}x_n=b_i\), \(i=1,\dots,m\), in den n Unbekannten \(x_1,\dots,x_n\).
Kurz: \(A\mathbf x=\mathbf b\) mit der Koeffizientenmatrix \(A\in\mathbb R^{m\times n}\); für \(\mathbf b=\mathbf 0\) heißt das System homogen.

Q: Wie führt die Polynominterpolation auf ein lineares Gleichungssystem?
A: Für \(p(x)=a_0+a_1x+\dots+a_nx^n\) durch \(n+1\) Punkte \((x_i,y_i)\) ist jede Bedingung \(p(x_i)=y_i\) eine lineare Gleichung in \(a_0,\dots,a_n\); bei verschiedenen \(x_i\) gibt es genau eine Lösung.
Beispiel: Durch \((0,1)\), \((1,2)\), \((2,5)\) geht \(p(x)=1+x^2\).

## 3 | 3.2 Matrizen | abbildung
Q: Was ist eine \(m\times n\)-Matrix, und wie addiert man Matrizen?
A: Ein Zahlenschema mit m Zeilen und n Spalten; \(a_{ij}\) steht in Zeile i und Spalte j.
Addition und Multiplikation mit einem Skalar gehen eintragsweise; addieren kann man nur Matrizen gleicher Größe.

Q: Wie kann man \(A\mathbf x\) als Linearkombination lesen?
A: Mit den Spalten \(\mathbf a_1,\dots,\mathbf a_n\) von A gilt \(A\mathbf x=x_1\mathbf a_1+\dots+x_n\mathbf a_n\).
Insbesondere ist \(A\mathbf e_j=\mathbf a_j\): Die Spalten sind die Bilder der Einheitsvektoren.

Q: Was ist eine lineare Abbildung, und welche Matrix gehört zu ihr?
A: f heißt linear, wenn \(f(\mathbf x+\mathbf y)=f(\mathbf x)+f(\mathbf y)\) und \(f(\lambda\mathbf x)=\lambda f(\mathbf x)\).
Jede lineare Abbildung \(\mathbb R^n\to\mathbb R^m\) ist \(f(\mathbf x)=A\mathbf x\); die j-te Spalte von A ist \(f(\mathbf e_j)\).
Beispiel: Die Drehung um \(\varphi\) hat die Matrix \(\begin{pmatrix}\cos\varphi&-\sin\varphi\\\sin\varphi&\cos\varphi\end{pmatrix}\).

## 3 | 3.2 Matrixmultiplikation | matmul
Q: Wann ist das Produkt \(AB\) definiert, und wie berechnet man seine Einträge?
A: Für \(A\in\mathbb R^{m\times n}\) und \(B\in\mathbb R^{n\times p}\): Spaltenzahl von A gleich Zeilenzahl von B; dann ist \(AB\in\mathbb R^{m\times p}\).
\((AB)_{ij}=\sum_{k=1}^{n}a_{ik}b_{kj}\): Zeile i von A mal Spalte j von B (Falk-Schema).

Q: Welche Rechenregeln gelten für die Matrixmultiplikation, welche nicht?
A: - assoziativ \((AB)C=A(BC)\) und distributiv \(A(B+C)=AB+AC\)
- im Allgemeinen <b>nicht</b> kommutativ: \(AB\ne BA\)
- aus \(AB=0\) folgt nicht \(A=0\) oder \(B=0\), z. B. \(\begin{pmatrix}0&1\\0&0\end{pmatrix}\begin{pmatrix}0&1\\0&0\end{pmatrix}=\begin{pmatrix}0&0\\0&0\end{pmatrix}\)

Q: Was bedeutet das Produkt \(AB\) für die zugehörigen Abbildungen?
A: Die Hintereinanderausführung: erst B, dann A, denn \((AB)\mathbf x=A(B\mathbf x)\).
Darum kommt es auf die Reihenfolge an: Erst drehen, dann in x-Richtung strecken ist etwas anderes als umgekehrt.

## 3 | 3.2.1 Spezielle Matrizen | abbildung
Q: Was sind Einheitsmatrix und Diagonalmatrix?
A: Die Einheitsmatrix \(I_n\) (auch \(E_n\) geschrieben) hat Einsen auf der Diagonalen und sonst Nullen; für \(A\in\mathbb R^{n\times n}\) gilt \(AI_n=I_nA=A\).
Eine Diagonalmatrix hat \(a_{ij}=0\) für \(i\ne j\); das Produkt zweier Diagonalmatrizen ist wieder diagonal, mit den Produkten der Diagonaleinträge.

Q: Was ist die transponierte Matrix, und welche Regeln gelten?
A: \((A^\top)_{ij}=a_{ji}\): Aus Zeilen werden Spalten.
\((A^\top)^\top=A\), \((A+B)^\top=A^\top+B^\top\) und \((AB)^\top=B^\top A^\top\) (Reihenfolge dreht sich um).

Q: Wann heißt eine Matrix symmetrisch, wann orthogonal?
A: - symmetrisch: \(A^\top=A\)
- orthogonal: \(Q^\top Q=I_n\), also \(Q^{-1}=Q^\top\); die Spalten bilden eine Orthonormalbasis
Orthogonale Matrizen erhalten Längen, \(\|Q\mathbf x\|=\|\mathbf x\|\), und haben \(\det Q=\pm1\).

Q: Was sind Dreiecksmatrizen, und warum sind sie praktisch?
A: Obere Dreiecksmatrix: \(a_{ij}=0\) für \(i\gt j\); untere: \(a_{ij}=0\) für \(i\lt j\).
Ihre Determinante ist das Produkt der Diagonaleinträge, und \(A\mathbf x=\mathbf b\) löst man durch schrittweises Einsetzen, bei einer oberen Dreiecksmatrix von unten nach oben.

## 3 | 3.3 Inverse, Rang, Lösbarkeit | loesbarkeit
Q: Was ist die inverse Matrix, und wann existiert sie?
A: Für quadratisches A ist \(A^{-1}\) die Matrix mit \(AA^{-1}=A^{-1}A=I_n\).
Sie existiert genau dann, wenn \(\det A\ne0\) (A regulär); dann hat \(A\mathbf x=\mathbf b\) die einzige Lösung \(\mathbf x=A^{-1}\mathbf b\).

Q: Wie lautet die Inverse einer \(2\times2\)-Matrix?
A: \(\begin{pmatrix}a&b\\c&d\end{pmatrix}^{-1}=\frac{1}{ad-bc}\begin{pmatrix}d&-b\\-c&a\end{pmatrix}\) für \(ad-bc\ne0\).
Merkhilfe: Hauptdiagonale tauschen, Nebendiagonale mit \(-1\) multiplizieren, durch die Determinante teilen.

Q: Wie berechnet man \(A^{-1}\) mit dem Gauß-Jordan-Verfahren?
A: Die Matrix \((A\mid I_n)\) mit Zeilenumformungen umformen, bis links \(I_n\) steht; dann steht rechts \(A^{-1}\).
Entsteht links eine Nullzeile, ist A nicht invertierbar.

Q: Welche Rechenregeln gelten für Inverse?
A: - \((AB)^{-1}=B^{-1}A^{-1}\): die Reihenfolge dreht sich um
- \((A^{-1})^{-1}=A\) und \((A^\top)^{-1}=(A^{-1})^\top\)
- im Allgemeinen \((A+B)^{-1}\ne A^{-1}+B^{-1}\)

Q: Was ist der Rang einer Matrix, und wie bestimmt man ihn?
A: Die Maximalzahl linear unabhängiger Zeilen; sie ist gleich der Maximalzahl linear unabhängiger Spalten.
Praktisch: Die Zahl der Nicht-Null-Zeilen nach dem Gauß-Verfahren. Stets gilt \(\operatorname{Rang}(A)\le\min(m,n)\).

Q: Wann ist \(A\mathbf x=\mathbf b\) mit \(A\in\mathbb R^{m\times n}\) lösbar, und wie viele Lösungen gibt es?
A: Lösbar genau dann, wenn \(\operatorname{Rang}(A)=\operatorname{Rang}(A\mid\mathbf b)\); sonst gibt es keine Lösung. Im lösbaren Fall gilt:
- \(\operatorname{Rang}(A)=n\): genau eine Lösung
- \(\operatorname{Rang}(A)=r\lt n\): unendlich viele Lösungen mit \(n-r\) freien Parametern

Q: Welche Struktur hat die Lösungsmenge von \(A\mathbf x=\mathbf b\)?
A: Jede Lösung ist \(\mathbf x=\mathbf x_p+\mathbf x_h\): eine spezielle Lösung \(\mathbf x_p\) plus eine Lösung \(\mathbf x_h\) von \(A\mathbf x=\mathbf 0\).
Die Lösungen von \(A\mathbf x=\mathbf 0\) bilden einen Unterraum der Dimension \(n-\operatorname{Rang}(A)\).

Q: Welche Aussagen sind für eine quadratische \(n\times n\)-Matrix A gleichwertig?
A: - A ist invertierbar
- \(\det A\ne0\)
- \(\operatorname{Rang}(A)=n\)
- \(A\mathbf x=\mathbf 0\) hat nur die Lösung \(\mathbf x=\mathbf 0\)
- die Spalten von A sind linear unabhängig

## 3 | 3.4 Gauß-Verfahren | gauss
Q: Welche Zeilenumformungen erlaubt das Gauß-Verfahren?
A: - zwei Zeilen vertauschen
- eine Zeile mit einer Zahl \(\lambda\ne0\) multiplizieren
- ein Vielfaches einer Zeile zu einer anderen Zeile addieren
Diese Umformungen ändern die Lösungsmenge nicht.

Q: Was ist die Zeilenstufenform, und wie geht es danach weiter?
A: Unter dem ersten Nicht-Null-Eintrag (Pivot) jeder Zeile stehen nur Nullen, und die Pivots rücken von Zeile zu Zeile nach rechts.
Dann wird von unten nach oben eingesetzt; jede Spalte ohne Pivot liefert einen freien Parameter.

Q: Woran erkennt man in der Zeilenstufenform, ob es keine, eine oder unendlich viele Lösungen gibt?
A: - eine Zeile \((0\ \cdots\ 0\mid c)\) mit \(c\ne0\) ist ein Widerspruch: keine Lösung
- sonst: so viele Pivots wie Unbekannte: genau eine Lösung
- sonst: weniger Pivots als Unbekannte: unendlich viele Lösungen
Eine Nullzeile \((0\ \cdots\ 0\mid0)\) ist kein Widerspruch, sie enthält nur keine Information.

Q: Löse \(x+2y=5\), \(3x+4y=11\) mit dem Gauß-Verfahren.
A: Zweite Zeile minus dreimal die erste: \(-2y=-4\), also \(y=2\).
Einsetzen in die erste Zeile: \(x=5-4=1\). Probe: \(3\cdot1+4\cdot2=11\).

## 3 | 3.5 Determinanten | determinante
Q: Wie berechnet man die Determinante einer \(2\times2\)-Matrix, und was bedeutet sie?
A: \(\det\begin{pmatrix}a&b\\c&d\end{pmatrix}=ad-bc\)
Ihr Betrag ist die Fläche des Parallelogramms, das die beiden Spalten aufspannen.

Q: Wie lautet die Regel von Sarrus?
A: Für eine \(3\times3\)-Matrix: \(\det A=a_{11}a_{22}a_{33}+a_{12}a_{23}a_{31}+a_{13}a_{21}a_{32}-a_{13}a_{22}a_{31}-a_{11}a_{23}a_{32}-a_{12}a_{21}a_{33}\).
Sie gilt <b>nur</b> für \(3\times3\)-Matrizen; für größere Matrizen nimmt man Laplace oder Gauß.

Q: Wie entwickelt man eine Determinante nach Laplace?
A: Nach der Zeile i: \(\det A=\sum_{j=1}^{n}(-1)^{i+j}a_{ij}\det A_{ij}\), wobei \(A_{ij}\) aus A durch Streichen von Zeile i und Spalte j entsteht.
Die Vorzeichen \((-1)^{i+j}\) bilden ein Schachbrettmuster; man entwickelt am besten nach einer Zeile oder Spalte mit vielen Nullen.

Q: Wie ändern Zeilenumformungen die Determinante?
A: - zwei Zeilen vertauschen: das Vorzeichen wechselt
- eine Zeile mit \(\lambda\) multiplizieren: die Determinante wird mit \(\lambda\) multipliziert
- ein Vielfaches einer Zeile zu einer anderen addieren: keine Änderung
Darum gilt für \(n\times n\)-Matrizen \(\det(\lambda A)=\lambda^n\det A\).

Q: Welche Produktregeln gelten für Determinanten?
A: \(\det(AB)=\det A\cdot\det B\), \(\det A^\top=\det A\) und \(\det A^{-1}=\frac{1}{\det A}\).
Aber im Allgemeinen \(\det(A+B)\ne\det A+\det B\).

Q: Wie berechnet man eine Determinante mit dem Gauß-Verfahren?
A: Auf obere Dreiecksform bringen; die Determinante einer Dreiecksmatrix ist das Produkt der Diagonaleinträge.
Jede Zeilenvertauschung unterwegs kehrt das Vorzeichen um; das Addieren von Vielfachen anderer Zeilen ändert nichts.

Q: Was bedeutet \(\det A=0\)?
A: Die Spalten (und Zeilen) von A sind linear abhängig, der Rang ist kleiner als n, A ist nicht invertierbar.
Geometrisch: Die Abbildung \(f(\mathbf x)=A\mathbf x\) bildet den Raum auf einen Unterraum kleinerer Dimension ab; \(|\det A|\) ist allgemein der Faktor, um den sie Flächen bzw. Volumina ändert.

Q: Was sagt die Cramersche Regel?
A: Ist \(\det A\ne0\), so hat \(A\mathbf x=\mathbf b\) die Lösung \(x_i=\frac{\det A_i}{\det A}\), wobei \(A_i\) aus A entsteht, indem man die i-te Spalte durch \(\mathbf b\) ersetzt.
Für große Systeme ist sie viel aufwendiger als das Gauß-Verfahren.

## 3 | 3.6 Eigenwerte und Eigenvektoren | eigenwerte
Q: Was ist ein Eigenwert, was ein Eigenvektor einer Matrix A?
A: \(\lambda\) heißt Eigenwert und \(\mathbf x\) Eigenvektor, wenn \(A\mathbf x=\lambda\mathbf x\) mit \(\mathbf x\ne\mathbf 0\).
Geometrisch: \(A\mathbf x\) bleibt auf der Geraden durch den Ursprung und \(\mathbf x\), um den Faktor \(\lambda\) gestreckt; für \(\lambda\lt0\) kehrt sich die Richtung um, für \(\lambda=0\) ist \(A\mathbf x=\mathbf 0\).

Q: Wie findet man die Eigenwerte einer Matrix?
A: Als Nullstellen des charakteristischen Polynoms: \(\det(A-\lambda I_n)=0\).
Für eine \(n\times n\)-Matrix hat es den Grad n, also höchstens n verschiedene Eigenwerte.

Q: Wie findet man zu einem Eigenwert \(\lambda\) die Eigenvektoren?
A: Das homogene System \((A-\lambda I_n)\mathbf x=\mathbf 0\) lösen; jede Lösung \(\mathbf x\ne\mathbf 0\) ist ein Eigenvektor.
Die Lösungen bilden den Eigenraum; mit \(\mathbf x\) ist auch jedes Vielfache \(c\,\mathbf x\), \(c\ne0\), ein Eigenvektor.

Q: Welche Eigenwerte und Eigenvektoren hat \(A=\begin{pmatrix}2&1\\1&2\end{pmatrix}\)?
A: \(\det(A-\lambda I_2)=(2-\lambda)^2-1=0\) gibt \(\lambda_1=1\) und \(\lambda_2=3\).
Eigenvektoren: \((1,-1)^\top\) zu \(\lambda_1=1\) und \((1,1)^\top\) zu \(\lambda_2=3\).

Q: Wie hängen Eigenwerte mit Spur und Determinante zusammen?
A: Mit Vielfachheit gezählt (auch komplexe) gilt:
- \(\lambda_1+\dots+\lambda_n=\operatorname{Spur}A=a_{11}+\dots+a_{nn}\)
- \(\lambda_1\cdot\lambda_2\cdots\lambda_n=\det A\)

Q: Welche Eigenwerte hat eine Dreiecksmatrix?
A: Ihre Diagonaleinträge, denn \(\det(A-\lambda I_n)=(a_{11}-\lambda)\cdots(a_{nn}-\lambda)\).
Das gilt insbesondere für Diagonalmatrizen.

Q: Was gilt für die Eigenwerte einer reellen symmetrischen Matrix?
A: - alle Eigenwerte sind reell
- Eigenvektoren zu verschiedenen Eigenwerten stehen senkrecht aufeinander
- es gibt eine Orthonormalbasis aus Eigenvektoren

Q: Wann ist eine Matrix diagonalisierbar, und was bringt das?
A: Genau dann, wenn es n linear unabhängige Eigenvektoren gibt, z. B. wenn A n verschiedene Eigenwerte hat.
Dann ist \(A=SDS^{-1}\) mit den Eigenvektoren als Spalten von S und den Eigenwerten auf der Diagonalen von D, und \(A^k=SD^kS^{-1}\).

Q: Ist jede Matrix diagonalisierbar?
A: <b>Nein.</b> \(\begin{pmatrix}1&1\\0&1\end{pmatrix}\) hat den doppelten Eigenwert 1, aber nur die Eigenvektoren \(c\,(1,0)^\top\) mit \(c\ne0\).
Die geometrische Vielfachheit (1) ist kleiner als die algebraische (2), es gibt keine Basis aus Eigenvektoren.

Q: Was bedeutet der Eigenwert 0, und welche Eigenwerte haben \(A^{-1}\) und \(A^k\)?
A: 0 ist genau dann Eigenwert, wenn \(\det A=0\), also wenn A nicht invertierbar ist.
Aus \(A\mathbf x=\lambda\mathbf x\) folgt \(A^k\mathbf x=\lambda^k\mathbf x\) und, falls A invertierbar ist, \(A^{-1}\mathbf x=\frac1\lambda\mathbf x\), mit demselben Eigenvektor.

## 3 | 3.7 Ausgleichsrechnung | ausgleich
Q: Was minimiert die Ausgleichsgerade nach der Methode der kleinsten Quadrate?
A: Für Messpunkte \((x_i,y_i)\), \(i=1,\dots,m\), die Summe der quadrierten Abweichungen in y-Richtung: \(\sum_{i=1}^{m}(y_i-a-bx_i)^2\).
Gesucht sind Achsenabschnitt a und Steigung b der Geraden \(y=a+bx\) (im Werkzeug \(f(t)=x_1+x_2t\)), die diese Summe kleinstmöglich machen.

Q: Was sind die Normalgleichungen?
A: Für ein überbestimmtes System \(A\mathbf x\approx\mathbf b\) löst man \(A^\top A\,\mathbf x=A^\top\mathbf b\).
Die Lösung minimiert \(\|A\mathbf x-\mathbf b\|^2\); sie ist eindeutig, wenn die Spalten von A linear unabhängig sind.

Q: Wie berechnet man Steigung und Achsenabschnitt der Ausgleichsgeraden direkt?
A: Für die Gerade \(y=a+bx\) mit den Mittelwerten \(\bar x=\frac1m\sum x_i\) und \(\bar y=\frac1m\sum y_i\) (nicht alle \(x_i\) gleich):
Steigung \(b=\frac{\sum(x_i-\bar x)(y_i-\bar y)}{\sum(x_i-\bar x)^2}\) und Achsenabschnitt \(a=\bar y-b\,\bar x\).
Die Gerade geht also immer durch den Schwerpunkt \((\bar x,\bar y)\) der Punkte.

## 3 | 3.8 Iterative Verfahren | iteration
Q: Was ist die Idee iterativer Verfahren für \(A\mathbf x=\mathbf b\)?
A: Von einem Startvektor \(\mathbf x^{(0)}\) aus berechnet man schrittweise Näherungen \(\mathbf x^{(1)},\mathbf x^{(2)},\dots\) statt exakt zu eliminieren.
Das lohnt sich bei großen Systemen mit vielen Nullen; man bricht ab, wenn sich die Näherungen kaum noch ändern.

Q: Wie lautet ein Schritt des Jacobi-Verfahrens?
A: \(x_i^{(k+1)}=\frac{1}{a_{ii}}\Big(b_i-\sum_{j\ne i}a_{ij}x_j^{(k)}\Big)\) für \(i=1,\dots,n\), mit \(a_{ii}\ne0\).
Jede neue Komponente wird nur aus den alten Werten berechnet.

Q: Was unterscheidet das Gauß-Seidel-Verfahren vom Jacobi-Verfahren?
A: Gauß-Seidel setzt jede neu berechnete Komponente sofort ein:
\(x_i^{(k+1)}=\frac{1}{a_{ii}}\Big(b_i-\sum_{j\lt i}a_{ij}x_j^{(k+1)}-\sum_{j\gt i}a_{ij}x_j^{(k)}\Big)\)
Es braucht nur Speicher für einen Vektor und konvergiert oft schneller.

Q: Welches Kriterium sichert die Konvergenz von Jacobi und Gauß-Seidel?
A: Strikte Diagonaldominanz (Zeilensummenkriterium): \(|a_{ii}|\gt\sum_{j\ne i}|a_{ij}|\) für jede Zeile i.
Dann konvergieren beide Verfahren für jeden Startvektor. Das Kriterium ist hinreichend, aber nicht notwendig.

Q: Wie schreibt man Jacobi und Gauß-Seidel in Matrixform?
A: Mit \(A=D+L+R\) (Diagonale, strikt unteres und strikt oberes Dreieck):
- Jacobi: \(\mathbf x^{(k+1)}=D^{-1}\big(\mathbf b-(L+R)\,\mathbf x^{(k)}\big)\)
- Gauß-Seidel: \((D+L)\,\mathbf x^{(k+1)}=\mathbf b-R\,\mathbf x^{(k)}\)

Q: Rechne einen Jacobi-Schritt für \(4x+y=5\), \(x+3y=4\) mit Startwert \((0,0)\).
A: \(x^{(1)}=\frac{5-0}{4}=\frac54\) und \(y^{(1)}=\frac{4-0}{3}=\frac43\).
Die Matrix ist strikt diagonaldominant, die Iteration konvergiert gegen die exakte Lösung \((1,1)\).

## 4 | 4.1 Abbildungen | abbildungen
Q: Was ist eine Abbildung \(f:X\to Y\)?
A: Eine Vorschrift, die <b>jedem</b> \(x\in X\) genau ein \(f(x)\in Y\) zuordnet.
X heißt Definitionsmenge, Y Zielmenge; die Bildmenge \(f(X)=\{f(x)\mid x\in X\}\) ist eine Teilmenge von Y.

Q: Was bedeuten injektiv, surjektiv und bijektiv?
A: - injektiv: aus \(f(x_1)=f(x_2)\) folgt \(x_1=x_2\); jedes \(y\in Y\) wird höchstens einmal getroffen
- surjektiv: jedes \(y\in Y\) wird mindestens einmal getroffen, \(f(X)=Y\)
- bijektiv: injektiv und surjektiv; jedes \(y\in Y\) wird genau einmal getroffen

Q: Ist \(f(x)=x^2\) injektiv, surjektiv oder bijektiv?
A: Das hängt von Definitions- und Zielmenge ab:
- \(f:\mathbb R\to\mathbb R\): weder injektiv (\(f(-1)=f(1)\)) noch surjektiv (\(-1\) wird nicht getroffen)
- \(f:\mathbb R\to[0,\infty)\): surjektiv, aber nicht injektiv
- \(f:[0,\infty)\to[0,\infty)\): bijektiv, mit der Umkehrfunktion \(\sqrt{x}\)

Q: Was ist die Verkettung \(g\circ f\)?
A: \((g\circ f)(x)=g(f(x))\): erst f, dann g. Im Allgemeinen ist \(g\circ f\ne f\circ g\).
Beispiel: \(f(x)=x+1\), \(g(x)=x^2\) gibt \((g\circ f)(x)=(x+1)^2\), aber \((f\circ g)(x)=x^2+1\).

## 4 | 4.1 Umkehrfunktion | umkehrfunktion
Q: Wann hat eine Funktion eine Umkehrfunktion, und wie berechnet man sie?
A: Wenn \(f:X\to Y\) bijektiv ist; dann gilt \(f^{-1}(f(x))=x\) und \(f(f^{-1}(y))=y\).
Rechnen: \(y=f(x)\) nach x auflösen. Beispiel: \(y=2x+3\Leftrightarrow x=\frac{y-3}{2}\), also \(f^{-1}(x)=\frac{x-3}{2}\).
Vorsicht: \(f^{-1}(x)\) ist <b>nicht</b> \(\frac{1}{f(x)}\).

Q: Wie hängen Monotonie, Umkehrbarkeit und der Graph der Umkehrfunktion zusammen?
A: Streng monotone Funktionen (\(x_1\lt x_2\Rightarrow f(x_1)\lt f(x_2)\), bzw. \(\gt\)) sind injektiv, also auf ihr Bild umkehrbar.
Den Graphen von \(f^{-1}\) erhält man durch Spiegeln des Graphen von f an der Winkelhalbierenden \(y=x\).

Q: Wann heißt eine Funktion gerade, wann ungerade?
A: - gerade: \(f(-x)=f(x)\), Graph achsensymmetrisch zur y-Achse (z. B. \(x^2\), \(\cos x\))
- ungerade: \(f(-x)=-f(x)\), Graph punktsymmetrisch zum Ursprung (z. B. \(x^3\), \(\sin x\))
Die meisten Funktionen sind weder gerade noch ungerade, z. B. \(x^2+x\).

## 4 | 4.2 Parabel | parabel
Q: Wie bringt man \(f(x)=ax^2+bx+c\) in Scheitelpunktform?
A: \(f(x)=a(x-x_S)^2+y_S\) mit \(x_S=-\frac{b}{2a}\) und \(y_S=c-\frac{b^2}{4a}\) (quadratische Ergänzung).
Für \(a\gt0\) ist die Parabel nach oben geöffnet, für \(a\lt0\) nach unten; \(|a|\) gibt die Streckung.

Q: Wie findet man die Nullstellen von \(x^2+px+q\)?
A: \(x_{1,2}=-\frac p2\pm\sqrt{\frac{p^2}{4}-q}\) (p-q-Formel)
Mit \(D=\frac{p^2}{4}-q\): zwei Nullstellen für \(D\gt0\), eine doppelte für \(D=0\), keine reelle für \(D\lt0\).
Beispiel: \(x^2-4x+3=0\) gibt \(x=2\pm1\), also 1 und 3.

## 4 | 4.3 Polynome und Horner | horner
Q: Wie wertet man ein Polynom mit dem Horner-Schema aus?
A: \(p(x)=(\cdots((a_nx+a_{n-1})x+a_{n-2})x+\dots)x+a_0\): mit \(a_n\) beginnen, immer mit \(x_0\) multiplizieren und den nächsten Koeffizienten addieren.
Beispiel: \(p(x)=2x^3-3x^2+5\) bei \(x_0=2\): \(2\to2\cdot2-3=1\to1\cdot2+0=2\to2\cdot2+5=9\), also \(p(2)=9\).
Fehlende Potenzen bekommen den Koeffizienten 0.

Q: Wie spaltet man mit dem Horner-Schema einen Linearfaktor ab?
A: Ist \(p(x_0)=0\), so gilt \(p(x)=(x-x_0)\,q(x)\) mit \(\deg q=n-1\); die Koeffizienten von q stehen in der Ergebniszeile des Horner-Schemas.
Beispiel: \(x^3-6x^2+11x-6\) mit \(x_0=1\) gibt die Zeile \(1,\,-5,\,6\,\mid\,0\), also \(q(x)=x^2-5x+6=(x-2)(x-3)\).

Q: Wie viele Nullstellen hat ein reelles Polynom vom Grad n, und wie rät man eine?
A: Höchstens n reelle Nullstellen; bei ungeradem Grad mindestens eine.
Hat p ganzzahlige Koeffizienten und \(a_0\ne0\), so ist jede ganzzahlige Nullstelle ein Teiler von \(a_0\).

## 4 | 4.3.2 Newton-Interpolation | newtoninterpolation
Q: Wie sieht das Newtonsche Interpolationspolynom aus?
A: \(p(x)=b_0+b_1(x-x_0)+b_2(x-x_0)(x-x_1)+\dots+b_n(x-x_0)\cdots(x-x_{n-1})\)
Die Koeffizienten sind die dividierten Differenzen \(b_k=f[x_0,\dots,x_k]\).

Q: Wie berechnet man dividierte Differenzen?
A: \(f[x_i]=y_i\) und \(f[x_i,\dots,x_{i+k}]=\frac{f[x_{i+1},\dots,x_{i+k}]-f[x_i,\dots,x_{i+k-1}]}{x_{i+k}-x_i}\).
Im Schema stehen die Koeffizienten \(b_0,\dots,b_n\) in der oberen Schrägzeile. Ein neuer Punkt fügt nur einen Term hinzu, die alten Koeffizienten bleiben.

Q: Interpoliere \((0,1)\), \((1,2)\), \((2,5)\) nach Newton.
A: \(f[0,1]=\frac{2-1}{1-0}=1\), \(f[1,2]=\frac{5-2}{2-1}=3\), \(f[0,1,2]=\frac{3-1}{2-0}=1\).
Also \(p(x)=1+1\cdot x+1\cdot x(x-1)=1+x^2\).

## 4 | 4.4 Gebrochenrationale Funktionen | gebrochenrational
Q: Was ist eine gebrochenrationale Funktion, und wo ist sie definiert?
A: \(f(x)=\frac{p(x)}{q(x)}\) mit Polynomen p und q, q nicht das Nullpolynom.
Definiert für alle \(x\in\mathbb R\) außer den Nullstellen des Nenners q.

Q: Wie unterscheidet man eine Polstelle von einer hebbaren Lücke?
A: Zuerst gemeinsame Linearfaktoren kürzen. Ist \(x_0\) danach noch Nullstelle des Nenners, liegt ein Pol vor, sonst eine hebbare Definitionslücke.
Beispiel: \(\frac{x^2-1}{x-1}=x+1\) für \(x\ne1\): hebbare Lücke bei 1 (Grenzwert 2); \(\frac{1}{x-1}\) hat bei 1 einen Pol.

Q: Wann hat eine Polstelle einen Vorzeichenwechsel?
A: Wenn \(x_0\) nach dem Kürzen eine Nullstelle ungerader Vielfachheit des Nenners ist.
Beispiel: \(\frac1x\) wechselt bei 0 von \(-\infty\) nach \(+\infty\), \(\frac{1}{x^2}\) geht auf beiden Seiten gegen \(+\infty\).

Q: Wie verhält sich \(f=\frac pq\) für \(x\to\pm\infty\)?
A: - \(\deg p\lt\deg q\): waagerechte Asymptote \(y=0\)
- \(\deg p=\deg q\): waagerechte Asymptote \(y=\frac{a_n}{b_n}\), das Verhältnis der Leitkoeffizienten
- \(\deg p=\deg q+1\): schräge Asymptote durch Polynomdivision, z. B. \(\frac{x^2+1}{x}=x+\frac1x\) hat \(y=x\)

## 4 | 4.5 Trigonometrische Funktionen | einheitskreis
Q: Wie sind Sinus und Kosinus am Einheitskreis definiert?
A: Der Punkt des Einheitskreises zum Winkel \(\varphi\) (von der positiven x-Achse gegen den Uhrzeigersinn gemessen) ist \((\cos\varphi,\sin\varphi)\).
Daraus folgen \(\sin^2\varphi+\cos^2\varphi=1\) und \(\tan\varphi=\frac{\sin\varphi}{\cos\varphi}\) für \(\cos\varphi\ne0\).

Q: Was ist das Bogenmaß?
A: Der Winkel als Länge des Bogens auf dem Einheitskreis: \(360^\circ\) entsprechen \(2\pi\).
Ein Winkel \(\alpha\) in Grad hat das Bogenmaß \(x=\frac{\pi}{180^\circ}\,\alpha\); z. B. \(90^\circ=\frac\pi2\), \(45^\circ=\frac\pi4\), \(60^\circ=\frac\pi3\).

Q: Welche Werte haben Sinus und Kosinus bei \(0\), \(\frac\pi6\), \(\frac\pi4\), \(\frac\pi3\), \(\frac\pi2\)?
A: - \(\sin\): \(0,\ \frac12,\ \frac{\sqrt2}{2},\ \frac{\sqrt3}{2},\ 1\)
- \(\cos\): \(1,\ \frac{\sqrt3}{2},\ \frac{\sqrt2}{2},\ \frac12,\ 0\)
Merkhilfe: \(\sin\) ist \(\frac{\sqrt0}{2},\frac{\sqrt1}{2},\frac{\sqrt2}{2},\frac{\sqrt3}{2},\frac{\sqrt4}{2}\), \(\cos\) dieselbe Reihe rückwärts.

Q: Welche Symmetrien und Perioden haben \(\sin\), \(\cos\) und \(\tan\)?
A: - \(\sin(-x)=-\sin x\) (ungerade), \(\cos(-x)=\cos x\) (gerade)
- Periode \(2\pi\) für \(\sin\) und \(\cos\), Periode \(\pi\) für \(\tan\)
- Verschiebung: \(\sin\left(x+\frac\pi2\right)=\cos x\)

Q: Wie lauten die Additionstheoreme?
A: - \(\sin(x+y)=\sin x\cos y+\cos x\sin y\)
- \(\cos(x+y)=\cos x\cos y-\sin x\sin y\)
Mit \(y=x\): \(\sin(2x)=2\sin x\cos x\) und \(\cos(2x)=\cos^2x-\sin^2x\).

Q: Auf welchen Bereichen sind die Arkusfunktionen definiert, und wo ist die Falle?
A: - \(\arcsin:[-1,1]\to\left[-\frac\pi2,\frac\pi2\right]\)
- \(\arccos:[-1,1]\to[0,\pi]\)
- \(\arctan:\mathbb R\to\left(-\frac\pi2,\frac\pi2\right)\)
Falle: \(\arcsin(\sin x)=x\) gilt nur für \(x\in\left[-\frac\pi2,\frac\pi2\right]\); so ist \(\arcsin(\sin\pi)=0\). Die Gleichung \(\sin x=a\) hat für \(|a|\le1\) unendlich viele Lösungen.

## 4 | 4.7 Exponential- und Logarithmusfunktion | explog
Q: Welche Eigenschaften hat die Exponentialfunktion \(e^x\)?
A: - \(e^{x+y}=e^x\,e^y\), \((e^x)^y=e^{xy}\), \(e^{-x}=\frac{1}{e^x}\), \(e^0=1\)
- \(e^x\gt0\) für alle x, streng monoton wachsend, Wertebereich \((0,\infty)\)
- \(e^x\to0\) für \(x\to-\infty\), für \(x\to\infty\) wächst \(e^x\) schneller als jede Potenz von x

Q: Welche Regeln gelten für den natürlichen Logarithmus?
A: \(\ln:(0,\infty)\to\mathbb R\) ist die Umkehrfunktion von \(e^x\): \(\ln(e^x)=x\) und \(e^{\ln x}=x\) für \(x\gt0\).
- \(\ln(xy)=\ln x+\ln y\), \(\ln\frac xy=\ln x-\ln y\), \(\ln(x^r)=r\ln x\)
- aber \(\ln(x+y)\ne\ln x+\ln y\), und \(\ln x\) gibt es nur für \(x\gt0\)

Q: Wie rechnet man allgemeine Potenzen und Logarithmen auf \(e\) und \(\ln\) um?
A: \(a^x=e^{x\ln a}\) für \(a\gt0\) und \(\log_a x=\frac{\ln x}{\ln a}\) für \(a\gt0\), \(a\ne1\).
Beispiel: \(\log_2 8=\frac{\ln 8}{\ln 2}=\frac{3\ln2}{\ln2}=3\).

## 4 | 4.8 Hyperbelfunktionen | hyperbolisch
Q: Wie sind \(\sinh\), \(\cosh\) und \(\tanh\) definiert?
A: \(\sinh x=\frac{e^x-e^{-x}}{2}\), \(\cosh x=\frac{e^x+e^{-x}}{2}\), \(\tanh x=\frac{\sinh x}{\cosh x}\).
\(\sinh\) ist ungerade, \(\cosh\) gerade mit \(\cosh x\ge1\); der Graph von \(\cosh\) ist die Kettenlinie.

Q: Welche Grundidentität gilt für \(\cosh\) und \(\sinh\), und wie leitet man \(\sinh\) und \(\cosh\) ab?
A: \(\cosh^2x-\sinh^2x=1\): ein <b>Minus</b>, anders als bei \(\sin^2+\cos^2=1\). Der Punkt \((\cosh t,\sinh t)\) liegt auf der Hyperbel \(x^2-y^2=1\).
Ableitungen: \((\sinh x)'=\cosh x\) und \((\cosh x)'=\sinh x\), ohne Minuszeichen.

## 5 | 5.1 Folgen | folgen
Q: Wann konvergiert eine Folge \((a_n)\) gegen a?
A: Wenn es zu jedem \(\varepsilon\gt0\) ein \(n_0\in\mathbb N\) gibt mit \(|a_n-a|\lt\varepsilon\) für alle \(n\ge n_0\); man schreibt \(\lim_{n\to\infty}a_n=a\).
Anschaulich: Ab einem Index liegen alle Folgenglieder in der \(\varepsilon\)-Umgebung \((a-\varepsilon,a+\varepsilon)\).

Q: Wie hängen Beschränktheit, Monotonie und Konvergenz zusammen?
A: - jede konvergente Folge ist beschränkt
- jede monotone und beschränkte Folge konvergiert (Monotoniekriterium)
- eine beschränkte Folge muss nicht konvergieren: \((-1)^n\) springt zwischen \(-1\) und 1

Q: Welche Grenzwertsätze gelten für Folgen?
A: Aus \(a_n\to a\) und \(b_n\to b\) folgt \(a_n\pm b_n\to a\pm b\), \(a_nb_n\to ab\) und \(\frac{a_n}{b_n}\to\frac ab\) für \(b\ne0\).
Sie gelten nur, wenn beide Grenzwerte existieren: \(a_n=n\), \(b_n=\frac1n\) gibt \(a_nb_n\to1\), aber \(\lim a_n\) gibt es nicht.

Q: Welche Standardgrenzwerte von Folgen sollte man kennen?
A: - \(\frac{1}{n^k}\to0\) für \(k\gt0\)
- \(q^n\to0\) für \(|q|\lt1\)
- \(\sqrt[n]{a}\to1\) für \(a\gt0\) und \(\sqrt[n]{n}\to1\)
- \(\left(1+\frac1n\right)^n\to e\)

Q: Wie bestimmt man \(\lim_{n\to\infty}\frac{3n^2+n}{2n^2-5}\)?
A: Zähler und Nenner durch die höchste Potenz \(n^2\) teilen: \(\frac{3+\frac1n}{2-\frac{5}{n^2}}\to\frac32\).
Allgemein entscheiden bei Quotienten von Polynomen in n die höchsten Potenzen.

Q: Was sagt das Einschließungskriterium?
A: Gilt \(a_n\le b_n\le c_n\) ab einem Index und \(a_n\to a\), \(c_n\to a\), so folgt \(b_n\to a\).
Beispiel: \(-\frac1n\le\frac{\sin n}{n}\le\frac1n\), also \(\frac{\sin n}{n}\to0\).

## 5 | 5.2 Reihen | reihen
Q: Was ist eine Reihe, und wann konvergiert sie?
A: \(\sum_{k=1}^{\infty}a_k\) ist die Folge der Partialsummen \(s_n=\sum_{k=1}^{n}a_k\).
Die Reihe konvergiert, wenn \((s_n)\) konvergiert; ihr Wert ist \(\lim_{n\to\infty}s_n\).

Q: Wann konvergiert die geometrische Reihe, und welchen Wert hat sie?
A: \(\sum_{k=0}^{\infty}q^k=\frac{1}{1-q}\) für \(|q|\lt1\); für \(|q|\ge1\) divergiert sie.
Beispiel: \(\sum_{k=0}^{\infty}\left(\frac12\right)^k=2\).

Q: Was folgt aus \(a_k\to0\) für die Reihe \(\sum a_k\)?
A: <b>Nichts</b>: \(a_k\to0\) ist nur notwendig. Konvergiert \(\sum a_k\), dann ist \((a_k)\) eine Nullfolge, aber nicht umgekehrt.
Gegenbeispiel: Die harmonische Reihe \(\sum_{k=1}^{\infty}\frac1k\) divergiert. Allgemein konvergiert \(\sum\frac{1}{k^\alpha}\) genau für \(\alpha\gt1\).

Q: Was sagt das Quotientenkriterium?
A: Seien alle \(a_k\ne0\), und der Grenzwert \(q=\lim_{k\to\infty}\left|\frac{a_{k+1}}{a_k}\right|\) existiere.
- \(q\lt1\): \(\sum a_k\) konvergiert absolut
- \(q\gt1\): \(\sum a_k\) divergiert
- \(q=1\): keine Aussage, z. B. bei \(\sum\frac1k\) (divergent) und \(\sum\frac{1}{k^2}\) (konvergent)

Q: Was sagt das Leibniz-Kriterium?
A: Ist \((a_k)\) eine monoton fallende Nullfolge, so konvergiert die alternierende Reihe \(\sum_{k=1}^{\infty}(-1)^{k+1}a_k\).
Beispiel: \(1-\frac12+\frac13-\frac14\pm\cdots=\ln2\), obwohl \(\sum\frac1k\) divergiert.

Q: Wie stellt man die Zahl e als Reihe dar?
A: \(e=\sum_{k=0}^{\infty}\frac{1}{k!}=1+1+\frac12+\frac16+\frac1{24}+\dots\approx2{,}718\)
Allgemein gilt \(e^x=\sum_{k=0}^{\infty}\frac{x^k}{k!}\) für alle \(x\in\mathbb R\).

## 5 | 5.3 Grenzwerte von Funktionen | funktionsgrenzwert
Q: Was bedeutet \(\lim_{x\to x_0}f(x)=g\), und was sind einseitige Grenzwerte?
A: Für jede Folge \(x_n\to x_0\) mit \(x_n\ne x_0\) im Definitionsbereich gilt \(f(x_n)\to g\).
Beim linksseitigen Grenzwert nimmt man nur \(x_n\lt x_0\), beim rechtsseitigen nur \(x_n\gt x_0\). Der Grenzwert existiert genau dann, wenn beide einseitigen existieren und gleich sind.

Q: Welche Funktionsgrenzwerte sollte man kennen, und wann existiert keiner?
A: - \(\lim_{x\to0}\frac{\sin x}{x}=1\) und \(\lim_{x\to0}\frac{e^x-1}{x}=1\)
- \(\frac{|x|}{x}\) hat bei 0 den linksseitigen Grenzwert \(-1\) und den rechtsseitigen \(1\): kein Grenzwert

## 5 | 5.4 Stetigkeit | stetigkeit
Q: Wann ist f in \(x_0\) stetig?
A: Wenn \(\lim_{x\to x_0}f(x)=f(x_0)\): Der Grenzwert existiert und ist gleich dem Funktionswert.
Gleichwertig: Zu jedem \(\varepsilon\gt0\) gibt es ein \(\delta\gt0\) mit \(|f(x)-f(x_0)|\lt\varepsilon\) für alle x mit \(|x-x_0|\lt\delta\).

Q: Welche Funktionen sind stetig, und wie sieht eine Unstetigkeit aus?
A: Polynome, \(\sin\), \(\cos\), \(e^x\) sind überall stetig, rationale Funktionen, \(\ln\) und Wurzeln auf ihrem Definitionsbereich; ebenso Summen, Produkte, Quotienten (Nenner \(\ne0\)) und Verkettungen stetiger Funktionen.
Beispiel einer Unstetigkeit: \(\lfloor x\rfloor\) springt an jeder ganzen Zahl.

Q: Was sagt der Zwischenwertsatz?
A: Ist f auf \([a,b]\) stetig, so nimmt f jeden Wert zwischen \(f(a)\) und \(f(b)\) an.
Sonderfall: Aus \(f(a)\cdot f(b)\lt0\) folgt eine Nullstelle in \((a,b)\). Außerdem nimmt f auf \([a,b]\) ein Maximum und ein Minimum an (Satz von Weierstraß).

Q: Wie funktioniert das Bisektionsverfahren?
A: Start mit \(f(a)\cdot f(b)\lt0\); berechne \(m=\frac{a+b}{2}\) und behalte die Hälfte, an deren Enden f verschiedene Vorzeichen hat.
Nach n Schritten liegt die Nullstelle in einem Intervall der Länge \(\frac{b-a}{2^n}\); jeder Schritt halbiert die Fehlerschranke.

## 6 | 6.1 Ableitung | ableitung
Q: Wie ist die Ableitung \(f'(x_0)\) definiert, und was bedeutet sie?
A: \(f'(x_0)=\lim_{h\to0}\frac{f(x_0+h)-f(x_0)}{h}\), der Grenzwert der Differenzenquotienten (Sekantensteigungen).
Sie ist die Steigung der Tangente \(t(x)=f(x_0)+f'(x_0)(x-x_0)\), also die momentane Änderungsrate.

Q: Wie hängen Differenzierbarkeit und Stetigkeit zusammen?
A: Ist f in \(x_0\) differenzierbar, so ist f dort auch stetig.
Die Umkehrung gilt nicht: \(|x|\) ist bei 0 stetig, aber nicht differenzierbar (Sekantensteigung links \(-1\), rechts \(1\): ein Knick).

## 6 | 6.1 Ableitungsregeln | ableitungsfunktion
Q: Wie lauten Produkt- und Quotientenregel?
A: - \((u\,v)'=u'v+u\,v'\)
- \(\left(\frac uv\right)'=\frac{u'v-u\,v'}{v^2}\) für \(v\ne0\)
Beispiel: \((x^2\sin x)'=2x\sin x+x^2\cos x\).

Q: Wie lautet die Kettenregel?
A: \(\big(f(g(x))\big)'=f'(g(x))\cdot g'(x)\): äußere Ableitung mal innere Ableitung.
Beispiele: \(\big(\sin(x^2)\big)'=2x\cos(x^2)\) und \((e^{3x})'=3e^{3x}\).

Q: Welche Ableitungen der Grundfunktionen sollte man kennen?
A: - \((x^r)'=r\,x^{r-1}\) (für \(x\gt0\), bei \(r\in\mathbb N\) für alle x), \((e^x)'=e^x\), \((\ln x)'=\frac1x\)
- \((\sin x)'=\cos x\), \((\cos x)'=-\sin x\), \((\tan x)'=\frac{1}{\cos^2x}=1+\tan^2x\)
- \((\arctan x)'=\frac{1}{1+x^2}\), \((\arcsin x)'=\frac{1}{\sqrt{1-x^2}}\)

## 6 | 6.2 Kurvendiskussion | extremwerte
Q: Was ist die notwendige Bedingung für ein lokales Extremum?
A: Hat f im Inneren des Definitionsbereichs bei \(x_0\) ein lokales Extremum und ist dort differenzierbar, so gilt \(f'(x_0)=0\).
Nicht hinreichend: \(x^3\) hat \(f'(0)=0\), aber bei 0 einen Sattelpunkt. Randpunkte und Knickstellen muss man gesondert prüfen.

Q: Welche hinreichende Bedingung gibt es für Maximum und Minimum?
A: - \(f'(x_0)=0\) und \(f''(x_0)\lt0\): lokales Maximum
- \(f'(x_0)=0\) und \(f''(x_0)\gt0\): lokales Minimum
- \(f''(x_0)=0\): keine Aussage; dann den Vorzeichenwechsel von \(f'\) prüfen (\(x^4\) hat bei 0 ein Minimum mit \(f''(0)=0\))

Q: Was sagt \(f'\) über die Monotonie?
A: Auf einem Intervall gilt: \(f'\gt0\Rightarrow f\) streng monoton wachsend, \(f'\lt0\Rightarrow f\) streng monoton fallend, \(f'=0\Rightarrow f\) konstant.
Die Umkehrung der ersten Aussage gilt nicht: \(x^3\) wächst streng, hat aber \(f'(0)=0\).

Q: Wie findet man Wendepunkte?
A: \(f''\gt0\): linksgekrümmt (konvex), \(f''\lt0\): rechtsgekrümmt (konkav); an einem Wendepunkt wechselt die Krümmung.
Notwendig ist \(f''(x_0)=0\), hinreichend zusätzlich \(f'''(x_0)\ne0\). Beispiel: \(x^3-3x\) hat \(f''(x)=6x\), Wendepunkt bei 0.

## 6 | 6.2 Mittelwertsatz | mittelwertsatz
Q: Was sagt der Satz von Rolle?
A: Ist f auf \([a,b]\) stetig, auf \((a,b)\) differenzierbar und \(f(a)=f(b)\), so gibt es ein \(\xi\in(a,b)\) mit \(f'(\xi)=0\).
Zwischen zwei gleich hohen Punkten hat der Graph also eine waagerechte Tangente.

Q: Was sagt der Mittelwertsatz der Differenzialrechnung?
A: Ist f auf \([a,b]\) stetig und auf \((a,b)\) differenzierbar, so gibt es ein \(\xi\in(a,b)\) mit \(f'(\xi)=\frac{f(b)-f(a)}{b-a}\): eine Tangente parallel zur Sekante.
Folgerung: Aus \(|f'|\le L\) auf \((a,b)\) folgt \(|f(b)-f(a)|\le L\,|b-a|\).

## 6 | 6.2 Regel von de l'Hospital | lhospital
Q: Was sagt die Regel von de l'Hospital?
A: Ist \(\lim f=\lim g=0\) (oder beide \(\pm\infty\)) und existiert \(\lim\frac{f'}{g'}\), so gilt \(\lim\frac fg=\lim\frac{f'}{g'}\).
Beispiel: \(\lim_{x\to0}\frac{1-\cos x}{x^2}=\lim_{x\to0}\frac{\sin x}{2x}=\frac12\).
Zähler und Nenner <b>einzeln</b> ableiten, nicht nach der Quotientenregel; und nur bei „\(\frac00\)“ oder „\(\frac\infty\infty\)“.

Q: Wie behandelt man die Formen „\(0\cdot\infty\)“ und „\(0^0\)“?
A: - \(0\cdot\infty\): in einen Bruch umschreiben, z. B. \(x\ln x=\frac{\ln x}{1/x}\); l'Hospital gibt \(\frac{1/x}{-1/x^2}=-x\to0\) für \(x\to0^+\)
- \(0^0\), \(1^\infty\), \(\infty^0\): über \(f^g=e^{g\ln f}\), z. B. \(\lim_{x\to0^+}x^x=e^{\lim x\ln x}=e^0=1\)

## 6 | 6.3 Taylor | taylor
Q: Wie lautet das Taylor-Polynom n-ten Grades von f um \(x_0\)?
A: \(T_n(x)=\sum_{k=0}^{n}\frac{f^{(k)}(x_0)}{k!}(x-x_0)^k\)
Es hat in \(x_0\) denselben Wert und dieselben ersten n Ableitungen wie f.

Q: Wie lautet das Restglied nach Lagrange?
A: \(R_n(x)=f(x)-T_n(x)=\frac{f^{(n+1)}(\xi)}{(n+1)!}(x-x_0)^{n+1}\) mit einem \(\xi\) zwischen \(x_0\) und x.
Mit einer Schranke für \(|f^{(n+1)}|\) schätzt man damit den Fehler der Näherung ab.

Q: Welche Taylor-Reihen um 0 sollte man kennen?
A: - \(e^x=\sum_{k=0}^{\infty}\frac{x^k}{k!}\) für alle x
- \(\sin x=x-\frac{x^3}{3!}+\frac{x^5}{5!}\mp\cdots\) und \(\cos x=1-\frac{x^2}{2!}+\frac{x^4}{4!}\mp\cdots\) für alle x
- \(\ln(1+x)=x-\frac{x^2}{2}+\frac{x^3}{3}\mp\cdots\) für \(-1\lt x\le1\)
- \(\frac{1}{1-x}=\sum_{k=0}^{\infty}x^k\) für \(|x|\lt1\)

Q: Wie lautet das Taylor-Polynom 2. Grades von \(\sqrt{1+x}\) um 0?
A: \(f(0)=1\), \(f'(0)=\frac12\), \(f''(0)=-\frac14\), also \(T_2(x)=1+\frac x2-\frac{x^2}{8}\).
Vorsicht: \(f''(0)\) wird noch durch \(2!\) geteilt.

## 6 | 6.4 Newton-Verfahren | newton
Q: Wie lautet die Iteration des Newton-Verfahrens?
A: \(x_{n+1}=x_n-\frac{g(x_n)}{g'(x_n)}\): \(x_{n+1}\) ist die Nullstelle der Tangente in \(x_n\).
Beispiel: \(g(x)=x^2-2\) gibt \(x_{n+1}=\frac12\left(x_n+\frac{2}{x_n}\right)\); ab \(x_0=1\): \(1{,}5\), \(1{,}41667\), … \(\to\sqrt2\).

Q: Wie schnell konvergiert das Newton-Verfahren, und wann versagt es?
A: Nahe einer einfachen Nullstelle (\(g'\ne0\) dort) konvergiert es quadratisch: Die Zahl der richtigen Stellen verdoppelt sich etwa pro Schritt.
Es versagt bei \(g'(x_n)=0\) oder einem schlechten Startwert: \(x^3-2x+2\) springt ab \(x_0=0\) zwischen 0 und 1 hin und her.

## 7 | 7.1 Riemann-Integral | riemann
Q: Was sind Unter- und Obersumme einer Zerlegung?
A: Zur Zerlegung \(a=x_0\lt x_1\lt\dots\lt x_n=b\) mit \(\Delta x_k=x_k-x_{k-1}\):
- Untersumme \(s=\sum_{k=1}^{n}m_k\,\Delta x_k\) mit \(m_k=\inf f\) auf \([x_{k-1},x_k]\)
- Obersumme \(S=\sum_{k=1}^{n}M_k\,\Delta x_k\) mit \(M_k=\sup f\) auf \([x_{k-1},x_k]\)
Stets \(s\le S\); beim Verfeinern wird s nicht kleiner und S nicht größer.

Q: Wann ist f Riemann-integrierbar?
A: Eine beschränkte Funktion f auf \([a,b]\) ist integrierbar, wenn das Supremum der Untersummen gleich dem Infimum der Obersummen ist; dieser Wert ist \(\int_a^b f(x)\,\mathrm dx\).
Jede stetige und jede monotone Funktion auf \([a,b]\) ist integrierbar.

Q: Welche Rechenregeln gelten für bestimmte Integrale?
A: - linear: \(\int_a^b(\alpha f+\beta g)\,\mathrm dx=\alpha\int_a^b f\,\mathrm dx+\beta\int_a^b g\,\mathrm dx\)
- \(\int_a^b f\,\mathrm dx=\int_a^c f\,\mathrm dx+\int_c^b f\,\mathrm dx\) und \(\int_b^a f\,\mathrm dx=-\int_a^b f\,\mathrm dx\)
- aus \(f\le g\) folgt \(\int_a^b f\,\mathrm dx\le\int_a^b g\,\mathrm dx\) (für \(a\lt b\)), und \(\left|\int_a^b f\,\mathrm dx\right|\le\int_a^b|f|\,\mathrm dx\)

Q: Warum ist \(\int_0^{2\pi}\sin x\,\mathrm dx=0\), obwohl der Graph mit der x-Achse Fläche einschließt?
A: Das Integral zählt Flächen unter der x-Achse <b>negativ</b>: \(\int_0^{\pi}\sin x\,\mathrm dx=2\) und \(\int_\pi^{2\pi}\sin x\,\mathrm dx=-2\).
Die geometrische Fläche ist \(\int_0^{2\pi}|\sin x|\,\mathrm dx=4\): an den Nullstellen aufteilen und Beträge addieren.

## 7 | 7.1 Hauptsatz | hauptsatz
Q: Was sagt der erste Teil des Hauptsatzes?
A: Ist f auf \([a,b]\) stetig, so ist \(F(x)=\int_a^x f(t)\,\mathrm dt\) differenzierbar mit \(F'(x)=f(x)\).
Die Integralfunktion ist also eine Stammfunktion von f.

Q: Wie berechnet man ein bestimmtes Integral mit einer Stammfunktion?
A: Ist f stetig und F eine beliebige Stammfunktion (\(F'=f\)), so gilt \(\int_a^b f(x)\,\mathrm dx=F(b)-F(a)\).
Beispiel: \(\int_0^1x^2\,\mathrm dx=\frac{1^3}{3}-\frac{0^3}{3}=\frac13\). Zwei Stammfunktionen unterscheiden sich nur um eine Konstante.

## 7 | 7.2 Integrationsmethoden | integrationsmethoden
Q: Wie lautet die partielle Integration?
A: \(\int u\,v'\,\mathrm dx=u\,v-\int u'\,v\,\mathrm dx\); u so wählen, dass \(u'\) einfacher wird.
Beispiel: \(\int x\,e^x\,\mathrm dx=x\,e^x-\int e^x\,\mathrm dx=(x-1)\,e^x+c\).

Q: Wie funktioniert die Substitutionsregel?
A: Mit \(u=g(x)\), \(\mathrm du=g'(x)\,\mathrm dx\): \(\int f(g(x))\,g'(x)\,\mathrm dx=\int f(u)\,\mathrm du\). Beim bestimmten Integral werden die Grenzen mit umgerechnet: \(\int_a^b f(g(x))\,g'(x)\,\mathrm dx=\int_{g(a)}^{g(b)}f(u)\,\mathrm du\).
Beispiel: \(\int_0^2 2x\,e^{x^2}\,\mathrm dx=\int_0^4e^u\,\mathrm du=e^4-1\), denn mit \(u=x^2\) wird aus der Grenze \(x=2\) die Grenze \(u=4\).

Q: Was ist die logarithmische Integration?
A: \(\int\frac{f'(x)}{f(x)}\,\mathrm dx=\ln|f(x)|+c\): Der Zähler ist die Ableitung des Nenners.
Beispiele: \(\int\frac1x\,\mathrm dx=\ln|x|+c\) und \(\int\tan x\,\mathrm dx=-\ln|\cos x|+c\).

Q: Wie integriert man eine rationale Funktion mit Partialbruchzerlegung?
A: Ist \(\deg p\ge\deg q\), zuerst Polynomdivision. Dann den Nenner faktorisieren und in Partialbrüche zerlegen.
Beispiel: \(\frac{1}{x^2-1}=\frac{1/2}{x-1}-\frac{1/2}{x+1}\), also \(\int\frac{\mathrm dx}{x^2-1}=\frac12\ln\left|\frac{x-1}{x+1}\right|+c\).

## 7 | 7.3 Uneigentliche Integrale | uneigentlich
Q: Was ist ein uneigentliches Integral?
A: Ein Integral über ein unbeschränktes Intervall oder über eine Stelle, an der f unbeschränkt ist, als Grenzwert: \(\int_a^\infty f(x)\,\mathrm dx=\lim_{b\to\infty}\int_a^b f(x)\,\mathrm dx\).
Existiert der Grenzwert, heißt das Integral konvergent. Beispiel: \(\int_1^\infty\frac{\mathrm dx}{x^2}=\lim_{b\to\infty}\left(1-\frac1b\right)=1\).

Q: Wann konvergieren \(\int_1^\infty\frac{\mathrm dx}{x^p}\) und \(\int_0^1\frac{\mathrm dx}{x^p}\), und wo lauert eine Falle?
A: \(\int_1^\infty\frac{\mathrm dx}{x^p}\) konvergiert genau für \(p\gt1\), \(\int_0^1\frac{\mathrm dx}{x^p}\) genau für \(p\lt1\).
Falle: \(\int_{-1}^{1}\frac{\mathrm dx}{x^2}\) hat bei 0 einen Pol. Stur \(F(1)-F(-1)=-2\) zu rechnen ist falsch; das Integral divergiert.

## 7 | 7.5 Numerische Integration | numerisch
Q: Wie lautet die Trapezregel, und wie genau ist sie?
A: Mit \(h=\frac{b-a}{N}\), \(x_k=a+kh\) und \(f_k=f(x_k)\): \(T=h\left(\frac{f_0}{2}+f_1+\dots+f_{N-1}+\frac{f_N}{2}\right)\).
Bei stetigem \(f''\) ist der Fehler von der Ordnung \(h^2\): halbe Schrittweite, etwa ein Viertel des Fehlers. Exakt für lineare Funktionen.

Q: Wie lautet die Simpsonregel, und wie genau ist sie?
A: Mit N Parabelbögen über 2N Teilintervallen der Breite h: \(S=\frac h3\big(f_0+4f_1+2f_2+4f_3+\dots+2f_{2N-2}+4f_{2N-1}+f_{2N}\big)\).
Bei stetigem \(f^{(4)}\) ist der Fehler von der Ordnung \(h^4\); exakt für Polynome bis zum Grad 3.

## 7 | 7.6 Kurven | kurven
Q: Wie berechnet man die Bogenlänge einer Kurve?
A: - Parameterkurve \((x(t),y(t))\), \(t\in[a,b]\): \(L=\int_a^b\sqrt{x'(t)^2+y'(t)^2}\,\mathrm dt\)
- Graph \(y=f(x)\): \(L=\int_a^b\sqrt{1+f'(x)^2}\,\mathrm dx\)
Beispiel: Kreis \(x=r\cos t\), \(y=r\sin t\), \(t\in[0,2\pi]\): \(L=\int_0^{2\pi}r\,\mathrm dt=2\pi r\).

Q: Wie berechnet man die Fläche, die eine geschlossene Kurve umschließt?
A: \(A=\frac12\int_a^b\big(x(t)\,y'(t)-x'(t)\,y(t)\big)\,\mathrm dt\), wenn die Kurve ohne Selbstschnitt einmal gegen den Uhrzeigersinn durchlaufen wird (im Uhrzeigersinn mit negativem Vorzeichen).
Beispiel: Kreis mit Radius r: \(\frac12\int_0^{2\pi}r^2\,\mathrm dt=\pi r^2\).

Q: Wie berechnet man die Krümmung einer ebenen Kurve?
A: \(\kappa=\frac{x'y''-x''y'}{(x'^2+y'^2)^{3/2}}\), für einen Graphen \(\kappa=\frac{f''(x)}{(1+f'(x)^2)^{3/2}}\).
Ein Kreis mit Radius r hat \(|\kappa|=\frac1r\); der Krümmungsradius ist \(\frac{1}{|\kappa|}\).

## 7 | 7.6.4 Rotationskörper | rotation
Q: Wie berechnet man Volumen und Mantelfläche eines Rotationskörpers um die x-Achse?
A: - Volumen: \(V=\pi\int_a^b f(x)^2\,\mathrm dx\)
- Mantelfläche: \(M=2\pi\int_a^b|f(x)|\sqrt{1+f'(x)^2}\,\mathrm dx\)
Beispiel: \(f(x)=\sqrt{r^2-x^2}\) auf \([-r,r]\) gibt die Kugel: \(V=\pi\int_{-r}^{r}(r^2-x^2)\,\mathrm dx=\frac43\pi r^3\).

## 7 | 7.6.5 Schwerpunkt | schwerpunkt
Q: Wie berechnet man den Schwerpunkt der Fläche unter einem Graphen \(f\ge0\) auf \([a,b]\)?
A: Mit \(A=\int_a^b f(x)\,\mathrm dx\): \(x_s=\frac1A\int_a^b x\,f(x)\,\mathrm dx\) und \(y_s=\frac{1}{2A}\int_a^b f(x)^2\,\mathrm dx\).
Beispiel: \(f(x)=x\) auf \([0,1]\) (Dreieck): \(A=\frac12\), \(x_s=\frac23\), \(y_s=\frac13\).

## 8 | 8.1 Stetigkeit im ℝⁿ | mehrdimstetig
Q: Wann ist \(f:D\subseteq\mathbb R^n\to\mathbb R\) in \(\mathbf x_0\) stetig?
A: Wenn für jede Folge \(\mathbf x_k\to\mathbf x_0\) in D (also \(\|\mathbf x_k-\mathbf x_0\|\to0\)) gilt: \(f(\mathbf x_k)\to f(\mathbf x_0)\).
Wie im Eindimensionalen sind Summen, Produkte, Quotienten (Nenner \(\ne0\)) und Verkettungen stetiger Funktionen stetig.

Q: Genügt es, den Grenzwert entlang von Geraden durch den Punkt zu prüfen?
A: <b>Nein.</b> \(f(x,y)=\frac{x^2y}{x^4+y^2}\) mit \(f(0,0)=0\) geht entlang jeder Geraden durch 0 gegen 0, entlang der Parabel \(y=x^2\) aber gegen \(\frac12\).
Stimmen zwei Wege nicht überein, gibt es keinen Grenzwert; die Stetigkeit zeigt man z. B. mit Polarkoordinaten und einer Abschätzung, die nicht vom Winkel abhängt.

## 8 | 8.2 Partielle Ableitungen und Gradient | gradient
Q: Wie berechnet man partielle Ableitungen?
A: Nach einer Variablen ableiten und alle anderen als Konstanten behandeln.
Beispiel: \(f(x,y)=x^2y+\sin y\) hat \(f_x=2xy\) und \(f_y=x^2+\cos y\).

Q: Was ist der Gradient, und was zeigt er an?
A: \(\nabla f=\left(\frac{\partial f}{\partial x_1},\dots,\frac{\partial f}{\partial x_n}\right)^\top\)
Er zeigt in die Richtung des steilsten Anstiegs, seine Länge ist diese größte Steigung, und er steht senkrecht auf den Höhenlinien.

Q: Wie berechnet man die Richtungsableitung?
A: Für einen Einheitsvektor \(\mathbf v\) (\(|\mathbf v|=1\)): \(\partial_{\mathbf v}f=\nabla f\cdot\mathbf v\).
Sie ist am größten in Richtung \(\nabla f\) (Wert \(|\nabla f|\)) und null entlang der Höhenlinie. Vorsicht: Eine Richtung wie \((1,1)\) erst <b>normieren</b>.

Q: Was sagt der Satz von Schwarz?
A: Sind die zweiten partiellen Ableitungen stetig, so ist die Reihenfolge egal: \(f_{xy}=f_{yx}\).
Darum ist die Hesse-Matrix symmetrisch. Beispiel: \(f=x^2y+\sin y\) hat \(f_{xy}=f_{yx}=2x\).

## 8 | 8.3 Tangentialebene | tangentialebene
Q: Wie lautet die Tangentialebene an den Graphen von \(f(x,y)\) im Punkt \((x_0,y_0)\)?
A: \(z=f(x_0,y_0)+f_x(x_0,y_0)\,(x-x_0)+f_y(x_0,y_0)\,(y-y_0)\)
Beispiel: \(f=x^2+y^2\) in \((1,1)\): \(z=2+2(x-1)+2(y-1)\).

Q: Was ist das totale Differenzial, und wofür braucht man es?
A: \(\mathrm df=f_x\,\mathrm dx+f_y\,\mathrm dy\): der lineare Anteil der Änderung von f.
Für kleine Änderungen gilt \(\Delta f\approx f_x\,\Delta x+f_y\,\Delta y\); das ist die Tangentialebene als Näherung.

## 8 | 8.4 Newton-Verfahren im ℝⁿ | newton2d
Q: Was ist die Jacobi-Matrix einer Funktion \(\mathbf f:\mathbb R^n\to\mathbb R^m\)?
A: Die \(m\times n\)-Matrix der ersten partiellen Ableitungen, \(J_{ij}=\frac{\partial f_i}{\partial x_j}\); Zeile i ist der transponierte Gradient von \(f_i\).
Beispiel: \(\mathbf f(x,y)=\begin{pmatrix}x^2+y^2-1\\x-y\end{pmatrix}\) hat \(J=\begin{pmatrix}2x&2y\\1&-1\end{pmatrix}\).

Q: Wie lautet ein Schritt des Newton-Verfahrens für \(\mathbf f(\mathbf x)=\mathbf 0\)?
A: Löse \(J(\mathbf x^{(k)})\,\Delta\mathbf x=-\mathbf f(\mathbf x^{(k)})\) und setze \(\mathbf x^{(k+1)}=\mathbf x^{(k)}+\Delta\mathbf x\).
Man löst ein lineares Gleichungssystem statt J zu invertieren; nötig ist \(\det J\ne0\). Nahe einer Lösung konvergiert das Verfahren quadratisch.

## 8 | 8.5 Fehlerrechnung | fehlerrechnung
Q: Wie berechnet man Mittelwert und Standardabweichung einer Messreihe?
A: \(\bar x=\frac1n\sum_{i=1}^{n}x_i\) und \(\sigma=\sqrt{\frac{1}{n-1}\sum_{i=1}^{n}(x_i-\bar x)^2}\).
Der Standardfehler des Mittelwerts ist \(\Delta\bar x=\frac{\sigma}{\sqrt n}\): Mehr Messungen machen den Mittelwert genauer.

Q: Wie pflanzen sich Messfehler in \(f(x,y)\) fort?
A: - linear (Größtfehler): \(\Delta f\approx|f_x|\,\Delta x+|f_y|\,\Delta y\)
- nach Gauß (unabhängige Fehler): \(\Delta f\approx\sqrt{(f_x\,\Delta x)^2+(f_y\,\Delta y)^2}\)
Beispiel: Fläche \(A=ab\) hat den Größtfehler \(\Delta A\approx|b|\,\Delta a+|a|\,\Delta b\).

## 8 | 8.6 Extremwerte | extrema2d
Q: Was ist die notwendige Bedingung für ein lokales Extremum von \(f(x,y)\)?
A: Ist f differenzierbar und hat f in einem inneren Punkt \(\mathbf x_0\) des Definitionsbereichs ein lokales Extremum, so gilt \(\nabla f(\mathbf x_0)=\mathbf 0\).
Punkte mit \(\nabla f=\mathbf 0\) heißen stationär; sie können auch Sattelpunkte sein.

Q: Wie entscheidet die Hesse-Matrix über die Art eines stationären Punktes von \(f(x,y)\)?
A: \(H=\begin{pmatrix}f_{xx}&f_{xy}\\f_{xy}&f_{yy}\end{pmatrix}\) im stationären Punkt:
- \(\det H\gt0\) und \(f_{xx}\gt0\): lokales Minimum
- \(\det H\gt0\) und \(f_{xx}\lt0\): lokales Maximum
- \(\det H\lt0\): Sattelpunkt
- \(\det H=0\): keine Aussage

Q: Welche Art haben die stationären Punkte von \(x^2-y^2\) und \(x^2+xy+y^2\)?
A: Beide haben nur den stationären Punkt \((0,0)\).
- \(x^2-y^2\): \(H=\begin{pmatrix}2&0\\0&-2\end{pmatrix}\), \(\det H=-4\lt0\): Sattelpunkt
- \(x^2+xy+y^2\): \(H=\begin{pmatrix}2&1\\1&2\end{pmatrix}\), \(\det H=3\gt0\), \(f_{xx}=2\gt0\): Minimum

## 8 | 8.8 Doppelintegrale | doppelintegral
Q: Was sagt der Satz von Fubini für ein Rechteck?
A: Für stetiges f auf dem Rechteck \(B=[a,b]\times[c,d]\) darf man nacheinander integrieren, in beliebiger Reihenfolge: \(\iint_B f\,\mathrm dA=\int_a^b\int_c^d f(x,y)\,\mathrm dy\,\mathrm dx=\int_c^d\int_a^b f(x,y)\,\mathrm dx\,\mathrm dy\).
Beispiel: \(\int_0^1\int_0^2 xy\,\mathrm dy\,\mathrm dx=\int_0^1 2x\,\mathrm dx=1\).

Q: Wie integriert man über einen Normalbereich?
A: Für \(B=\{(x,y)\mid a\le x\le b,\ g_1(x)\le y\le g_2(x)\}\): \(\iint_B f\,\mathrm dA=\int_a^b\int_{g_1(x)}^{g_2(x)}f(x,y)\,\mathrm dy\,\mathrm dx\).
Die inneren Grenzen dürfen von der äußeren Variablen abhängen, die äußeren Grenzen sind Zahlen.

Q: Wie vertauscht man die Integrationsreihenfolge über dem Dreieck \(0\le y\le x\le1\)?
A: Den Bereich neu beschreiben: \(\int_0^1\int_0^x f\,\mathrm dy\,\mathrm dx=\int_0^1\int_y^1 f\,\mathrm dx\,\mathrm dy\).
Mit \(f=1\) ergibt sich die Fläche \(\frac12\); allgemein ist \(\iint_B1\,\mathrm dA\) der Flächeninhalt von B.

## 8 | 8.8.3 Koordinatentransformation | koordinaten
Q: Wie integriert man in Polarkoordinaten?
A: \(x=r\cos\varphi\), \(y=r\sin\varphi\) und \(\mathrm dA=r\,\mathrm dr\,\mathrm d\varphi\); den Faktor <b>r</b> nicht vergessen.
Beispiel: Kreisscheibe mit Radius R: \(\int_0^{2\pi}\int_0^R r\,\mathrm dr\,\mathrm d\varphi=\pi R^2\).

Q: Wie lauten Zylinder- und Kugelkoordinaten mit ihren Volumenelementen?
A: - Zylinder: \(x=r\cos\varphi\), \(y=r\sin\varphi\), \(z=z\); \(\mathrm dV=r\,\mathrm dr\,\mathrm d\varphi\,\mathrm dz\)
- Kugel: \(x=r\cos\varphi\sin\psi\), \(y=r\sin\varphi\sin\psi\), \(z=r\cos\psi\) mit \(\psi\in[0,\pi]\) (Winkel zur z-Achse); \(\mathrm dV=r^2\sin\psi\,\mathrm dr\,\mathrm d\varphi\,\mathrm d\psi\)
Beispiel: \(\int_0^R\int_0^{2\pi}\int_0^{\pi}r^2\sin\psi\,\mathrm d\psi\,\mathrm d\varphi\,\mathrm dr=\frac43\pi R^3\).

Q: Wie lautet die allgemeine Transformationsformel?
A: Ist \((u,v)↦(x(u,v),y(u,v))\) stetig differenzierbar und bijektiv von \(B'\) auf B mit \(\det J\ne0\), wobei beides nur auf einer Nullmenge (etwa Randkurven oder einzelnen Punkten) verletzt sein darf, so gilt \(\iint_B f\,\mathrm dA=\iint_{B'}f(x(u,v),y(u,v))\,|\det J|\,\mathrm du\,\mathrm dv\).
J ist die Jacobi-Matrix der Abbildung, \(\det J\) die Funktionaldeterminante; für Polarkoordinaten ist \(\det J=r\), null nur bei \(r=0\).

## 8 | 8.8.5 Kurvenintegrale | kurvenintegral
Q: Wie berechnet man das Kurvenintegral eines Vektorfeldes?
A: Für einen Weg C mit Parametrisierung \(\mathbf u(t)\), \(t_0\le t\le t_1\): \(\int_C\mathbf f\cdot\mathrm d\mathbf s=\int_{t_0}^{t_1}\mathbf f(\mathbf u(t))\cdot\mathbf u'(t)\,\mathrm dt\).
Physikalisch die Arbeit entlang C; durchläuft man C in umgekehrter Richtung, wechselt das Vorzeichen.

Q: Was ist ein skalares Kurvenintegral?
A: \(\int_C g\,\mathrm ds=\int_{t_0}^{t_1}g(\mathbf u(t))\,|\mathbf u'(t)|\,\mathrm dt\) für eine Funktion g
Es hängt nicht von der Durchlaufrichtung ab; mit \(g=1\) ergibt es die Bogenlänge von C.

Q: Was ist ein Potentialfeld, und was folgt daraus für Kurvenintegrale?
A: \(\mathbf f=\nabla\varphi\) für eine Funktion \(\varphi\) (Potential). Dann gilt für jeden Weg C von A nach B: \(\int_C\mathbf f\cdot\mathrm d\mathbf s=\varphi(B)-\varphi(A)\).
Das Integral hängt nur von Anfangs- und Endpunkt ab, über jede geschlossene Kurve ist es 0.

Q: Wie prüft man, ob \(\mathbf f=(f_1,f_2)\) ein Potential hat?
A: Für stetig differenzierbares \(\mathbf f\) auf einem einfach zusammenhängenden Gebiet genau dann, wenn \(\operatorname{rot}\mathbf f=\frac{\partial f_2}{\partial x}-\frac{\partial f_1}{\partial y}=0\) (im Raum: \(\operatorname{rot}\mathbf f=\mathbf 0\)). Beispiel: \(\mathbf f=(2xy,\,x^2)\) hat \(\frac{\partial f_2}{\partial x}=2x=\frac{\partial f_1}{\partial y}\) und \(\varphi=x^2y\).
Falle: \(\mathbf f=\frac{1}{x^2+y^2}(-y,\,x)\) hat \(\operatorname{rot}\mathbf f=0\) außerhalb von 0, hat aber längs des Einheitskreises (gegen den Uhrzeigersinn) das Integral \(2\pi\): Das Gebiet hat ein Loch.

## 8 | 8.8.6 Green und Gauß in der Ebene | greengauss
Q: Was sagt der Satz von Green?
A: \(\oint_{\partial B}\mathbf f\cdot\mathrm d\mathbf s=\iint_B\left(\frac{\partial f_2}{\partial x}-\frac{\partial f_1}{\partial y}\right)\mathrm dA\) für \(\mathbf f=(f_1,f_2)\)
Der Rand \(\partial B\) wird positiv durchlaufen: B liegt links, beim äußeren Rand also gegen den Uhrzeigersinn.

Q: Wie berechnet man mit dem Satz von Green eine Fläche?
A: Mit einem Feld, dessen Rotation 1 ist, z. B. \(\mathbf f=\frac12(-y,x)\): \(A=\frac12\oint_{\partial B}(x\,\mathrm dy-y\,\mathrm dx)\).
Beispiel: Ellipse \(x=a\cos t\), \(y=b\sin t\): \(A=\frac12\int_0^{2\pi}ab\,\mathrm dt=\pi ab\).

Q: Was sagt der Satz von Gauß in der Ebene?
A: \(\oint_{\partial B}\mathbf f\cdot\mathbf n\,\mathrm ds=\iint_B\operatorname{div}\mathbf f\,\mathrm dA\) mit der äußeren Normalen \(\mathbf n\) und \(\operatorname{div}\mathbf f=\frac{\partial f_1}{\partial x}+\frac{\partial f_2}{\partial y}\).
Der Fluss durch den Rand nach außen ist gleich der gesamten Quellstärke im Inneren.

## 8 | 8.8.7 Integralsätze im Raum | integralsaetze3d
Q: Wie berechnet man den Fluss eines Vektorfeldes durch eine Fläche?
A: Für eine Fläche S mit Parametrisierung \(\Phi(u,v)\): \(\iint_S\mathbf f\cdot\mathrm d\mathbf o=\iint\mathbf f(\Phi(u,v))\cdot(\Phi_u\times\Phi_v)\,\mathrm du\,\mathrm dv\).
Der Flächeninhalt ist \(\iint|\Phi_u\times\Phi_v|\,\mathrm du\,\mathrm dv\); die Reihenfolge im Kreuzprodukt legt die Richtung der Normalen fest.

Q: Was sagt der Satz von Gauß im Raum?
A: \(\iint_{\partial V}\mathbf f\cdot\mathrm d\mathbf o=\iiint_V\operatorname{div}\mathbf f\,\mathrm dV\) mit der Normalen nach außen.
Beispiel: \(\mathbf f=(x,y,z)\) hat \(\operatorname{div}\mathbf f=3\); durch die Kugeloberfläche mit Radius R fließt \(3\cdot\frac43\pi R^3=4\pi R^3\).

Q: Was sagt der Satz von Stokes?
A: \(\oint_{\partial S}\mathbf f\cdot\mathrm d\mathbf s=\iint_S\operatorname{rot}\mathbf f\cdot\mathrm d\mathbf o\), mit \(\operatorname{rot}\mathbf f=\nabla\times\mathbf f\); Randrichtung und Normale nach der Rechte-Hand-Regel.
Folge: Der Fluss von \(\operatorname{rot}\mathbf f\) hängt nur vom Rand ab; Halbkugel und Kreisscheibe mit demselben Rand geben bei gleich orientierter Normale denselben Wert.
`;
