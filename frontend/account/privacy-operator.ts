/**
 * Who runs the study group's server, named on the privacy page. Fixed at build time and empty in
 * this build: the page then names the person who runs the server and sent the invitation.
 */
export const privacyOperator: { readonly name: string; readonly contact: string } = {
  name: '',
  contact: '',
};
