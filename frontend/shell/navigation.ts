// The main navigation of the app bar, in display order. "/einstellungen" is reached
// through the gear, "/datenschutz" and "/verwaltung" from their own places.

export const mainNavigation = [
  { label: 'Start', route: '/' },
  { label: 'Visualisierungen', route: '/visualisierungen' },
  { label: 'Karteikarten', route: '/karteikarten' },
  { label: 'Übungen', route: '/uebungen' },
  { label: 'Formeln', route: '/formelsammlung' },
  { label: 'Lernstand', route: '/profil' },
] as const;

export const settingsRoute = '/einstellungen';

/** An entry is current only on its own route, so no entry is marked on a chapter page. */
export function currentMark(routeId: string | null, route: string): 'page' | undefined {
  return routeId === route ? 'page' : undefined;
}
