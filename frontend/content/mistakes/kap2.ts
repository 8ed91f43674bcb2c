// Typical mistakes of chapter 2, in topic order; each names the error and its correct form.
export const mistakes2: Record<string, string[]> = {
  vektoren: [String.raw`TODO`],
  skalarprodukt: [String.raw`TODO`],
  span: [String.raw`TODO`],
  gramschmidt: [String.raw`TODO`],
  kreuzprodukt: [String.raw`TODO`],
  geraden: [String.raw`TODO`],
  ebenen: [String.raw`TODO`],
  komplex: [String.raw`TODO`],
};
