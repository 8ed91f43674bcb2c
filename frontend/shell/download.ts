/**
 * Offers a text as a file to save. The window refuses to navigate to `data:` addresses, so the
 * file goes out as an object address of this page, which is released once the download has
 * taken it.
 */
export function offerDownload(text: string, name: string, type: string): void {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  URL.revokeObjectURL(url);
}
