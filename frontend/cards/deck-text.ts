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
A: \(A\subseteq B\) heißt: jedes Element von A liegt auch in B, also \(x\in A\Rightarrow x\in B\).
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
Eine runde Klammer heißt: der Randpunkt gehört nicht dazu.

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
Vorsicht bei negativen Zahlen: \(\lfloor-2{,}5\rfloor=-3\) und \(\lceil-2{,}5\rceil=-2\).

Q: Wie sind Betrag und Signum definiert?
A: \(|x|=x\) für \(x\ge0\) und \(|x|=-x\) für \(x\lt0\); also \(|x|\ge0\) und \(|{-x}|=|x|\).
\(\operatorname{sgn}(x)\) ist \(1\), \(0\) oder \(-1\) für \(x\gt0\), \(x=0\), \(x\lt0\); es gilt \(x=\operatorname{sgn}(x)\,|x|\).

## 1 | 1.2.1 Betrag und Abstand | abstand
Q: Was bedeutet \(|x-a|\) auf der Zahlengeraden?
A: Den Abstand der Zahlen x und a.
Beispiel: \(|x-3|\lt2\Leftrightarrow1\lt x\lt5\), also \(x\in(1,5)\).

Q: Wie lautet die Dreiecksungleichung?
A: \(|x+y|\le|x|+|y|\) für alle \(x,y\in\mathbb R\).
Gleichheit gilt genau dann, wenn \(xy\ge0\), also wenn x und y kein verschiedenes Vorzeichen haben.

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
\(\inf M=0\), denn alle \(\frac1n\gt0\) und \(\frac1n\) wird beliebig klein; wegen \(0\notin M\) hat M kein Minimum.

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
`;
