const PRODUCT = 'Zahlenhain';

/** "<page> · Zahlenhain"; the home page passes nothing and gets the product name alone. */
export function pageTitle(page?: string): string {
  return page ? `${page} · ${PRODUCT}` : PRODUCT;
}
