// Test support: the page's answer to the reduced-motion query, as a student's system setting
// would give it (the spy is undone by `vi.restoreAllMocks`).
import { vi } from 'vitest';

export function preferReducedMotion(on: boolean): void {
  vi.spyOn(window, 'matchMedia').mockImplementation(
    (query: string) =>
      ({
        matches: on && query.includes('reduced-motion'),
        addEventListener() {},
      }) as unknown as MediaQueryList,
  );
}
