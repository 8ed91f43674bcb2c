// Where a search result leads, as an address resolved against where the app is served.
import { resolve } from '$app/paths';
import type { SearchEntry } from './search-index';

/** The page and place a result opens, resolved against where the app is served. */
export function searchTargetUrl(entry: SearchEntry): string {
  const target = entry.target;
  if ('chapter' in target) {
    return `${resolve('/visualisierungen/[kapitel]', { kapitel: target.chapter })}#${target.anchor}`;
  }
  if ('cards' in target) return `${resolve('/karteikarten')}?q=${encodeURIComponent(target.cards)}`;
  return resolve('/uebungen');
}
