import { updated } from '$app/state';

/**
 * The router polls the build version every hour; a student who leaves the window in the
 * background for a day should not wait that hour, so returning to it checks at once.
 * Returns the clean-up.
 */
export function checkVersionOnReturn(): () => void {
  const check = () => void updated.check().catch(() => false);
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
