// Typical mistakes of chapter 3, in topic order; each names the error and its correct form.
export const mistakes3: Record<string, string[]> = {
  interpolation: [String.raw`TODO`],
  abbildung: [String.raw`TODO`],
  matmul: [String.raw`TODO`],
  loesbarkeit: [String.raw`TODO`],
  gauss: [String.raw`TODO`],
  determinante: [String.raw`TODO`],
  eigenwerte: [String.raw`TODO`],
  ausgleich: [String.raw`TODO`],
  iteration: [String.raw`TODO`],
};
