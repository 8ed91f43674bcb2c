// Typical mistakes of chapter 5, in topic order; each names the error and its correct form.
export const mistakes5: Record<string, string[]> = {
  folgen: [String.raw`TODO`],
  reihen: [String.raw`TODO`],
  funktionsgrenzwert: [String.raw`TODO`],
  stetigkeit: [String.raw`TODO`],
};
