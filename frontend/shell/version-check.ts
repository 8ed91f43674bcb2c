import { updated } from '$app/state';

/**
 * The router polls the build version every hour; a student who leaves the window in the
 * background for a day should not wait that hour, so returning to it checks at once.
 * Returns the clean-up.
 */
export function checkVersionOnReturn(): () => void {
  // Coming back usually fires both events; one request for the version is enough.
  let pending: Promise<unknown> | null = null;
  const check = () => {
    pending ??= updated
      .check()
      .catch(() => false)
      .finally(() => (pending = null));
  };
  const onVisible = () => {
    if (document.visibilityState === 'visible') check();
  };
  document.addEventListener('visibilitychange', onVisible);
  window.addEventListener('focus', check);
  return () => {
    document.removeEventListener('visibilitychange', onVisible);
    window.removeEventListener('focus', check);
  };
}
