// Every page of a fresh browser opens the first-run setup wizard, a modal dialog that keeps the
// rest of the page from being used. Tests and benchmarks of other pages start as a student who
// finished the setup once; only the tests of the wizard itself leave it to show.
export const SETUP_KEY = 'zahlenhain:setup:v1';

/** Marks the setup as finished in every page of the context before the page's scripts run. */
export async function skipFirstRunSetup(context) {
  await context.addInitScript((key) => {
    try {
      localStorage.setItem(key, 'fertig');
    } catch {
      // a page without storage shows the wizard; no test page is one
    }
  }, SETUP_KEY);
}
