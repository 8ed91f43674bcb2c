// Typical mistakes of chapter 1, in topic order; each names the error and its correct form.
export const mistakes1: Record<string, string[]> = {
  mengen: [String.raw`TODO`],
  intervalle: [String.raw`TODO`],
  rundung: [String.raw`TODO`],
  abstand: [String.raw`TODO`],
  schranken: [String.raw`TODO`],
  summen: [String.raw`TODO`],
};
