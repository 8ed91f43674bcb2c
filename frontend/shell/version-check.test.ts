import { afterEach, expect, test, vi } from 'vitest';

const check = vi.fn();
vi.mock('$app/state', () => ({ updated: { check } }));
const { checkVersionOnReturn } = await import('./version-check');

function returnToWindow() {
  document.dispatchEvent(new Event('visibilitychange'));
  window.dispatchEvent(new Event('focus'));
}

afterEach(() => check.mockReset());

test('returning to the window asks once for the version, again on a later return, never after clean-up', async () => {
  let answer!: () => void;
  check.mockImplementation(
    () => new Promise<boolean>((resolve) => (answer = () => resolve(false))),
  );
  const stop = checkVersionOnReturn();
  returnToWindow();
  expect(check).toHaveBeenCalledTimes(1);
  answer();
  await vi.waitFor(() => {
    returnToWindow();
    expect(check).toHaveBeenCalledTimes(2);
  });
  answer();
  stop();
  await Promise.resolve();
  returnToWindow();
  expect(check).toHaveBeenCalledTimes(2);
});

test('a failed check is swallowed and the next return checks again', async () => {
  check.mockRejectedValueOnce(new Error('offline')).mockResolvedValue(false);
  const stop = checkVersionOnReturn();
  window.dispatchEvent(new Event('focus'));
  await vi.waitFor(() => {
    window.dispatchEvent(new Event('focus'));
    expect(check).toHaveBeenCalledTimes(2);
  });
  stop();
});
