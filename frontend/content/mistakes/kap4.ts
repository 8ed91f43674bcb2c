// Typical mistakes of chapter 4, in topic order; each names the error and its correct form.
export const mistakes4: Record<string, string[]> = {
  abbildungen: [String.raw`TODO`],
  umkehrfunktion: [String.raw`TODO`],
  parabel: [String.raw`TODO`],
  horner: [String.raw`TODO`],
  newtoninterpolation: [String.raw`TODO`],
  gebrochenrational: [String.raw`TODO`],
  einheitskreis: [String.raw`TODO`],
  explog: [String.raw`TODO`],
  hyperbolisch: [String.raw`TODO`],
};
