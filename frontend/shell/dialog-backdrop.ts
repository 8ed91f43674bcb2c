/**
 * Closes a modal dialog on a click beside it. Its content fills the dialog box, so the dialog
 * element itself is the target of a click only on the backdrop; Escape closes it natively.
 */
export function closeOnBackdrop(dialog: HTMLDialogElement): () => void {
  const click = (event: MouseEvent) => {
    if (event.target === dialog) dialog.close();
  };
  dialog.addEventListener('click', click);
  return () => dialog.removeEventListener('click', click);
}
